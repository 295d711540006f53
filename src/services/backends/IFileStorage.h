#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "engine/core/TimeSpan.h"

// The project's public files.
class IFileStorage : public Object {
public:
    // The bytes of a file, past any cache; nothing when it cannot be had within `limit`.
    virtual Task<std::optional<std::string>> Get(std::string path, TimeSpan limit) = 0;
};
