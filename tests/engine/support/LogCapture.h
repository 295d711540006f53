/*
 * Replaces the log sink for its own lifetime and sorts lines into two lists by level; nested
 * captures must end in reverse order.
 */
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

// Collects the warnings and errors that are logged while it lives.
class LogCapture {
public:
    LogCapture()
        : _previous(Log::SetSink([this](Log::Level level, std::string_view line) {
              if (level == Log::Level::Warning) warnings.emplace_back(line);
              if (level == Log::Level::Error) errors.emplace_back(line);
          })) {}
    ~LogCapture() { Log::SetSink(std::move(_previous)); }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    // Declared after the lists, so they exist before its initializer installs the sink.
    Log::Sink _previous;
};
