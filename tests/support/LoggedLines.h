#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Collects the log's warnings and errors for as long as it lives.
class LoggedLines {
public:
    LoggedLines()
        : _previous(Log::SetSink([this](Log::Level level, std::string_view line) {
              if (level == Log::Level::Warning) warnings.emplace_back(line);
              if (level == Log::Level::Error) errors.emplace_back(line);
          })) {}
    LoggedLines(const LoggedLines&) = delete;
    ~LoggedLines() { Log::SetSink(std::move(_previous)); }

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Log::Sink _previous;
};
