#pragma once

#include <string>

// Whether something worked and, if not, why, in words fit for the log.
struct Outcome {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};
