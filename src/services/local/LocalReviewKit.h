#pragma once

#include "services/backends/IReviewKit.h"

// Asks for one to five stars and adds the answer to a file of the server folder.
class LocalReviewKit : public IReviewKit {
public:
    Task<std::optional<std::string>> RequestReviewFlow() override;
    Task<> LaunchReviewFlow(std::string ticket) override;

private:
    std::optional<std::string> _ticket;
};
