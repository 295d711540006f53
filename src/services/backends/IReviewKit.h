#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"

// The store's prompt for a rating. The game never learns the answer.
class IReviewKit : public Object {
public:
    // Gives the ticket for one prompt, or nothing on an error.
    virtual Task<std::optional<std::string>> RequestReviewFlow() = 0;
    virtual Task<> LaunchReviewFlow(std::string ticket) = 0;
};
