#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

// The process's log. Warnings and errors go to standard error unless a sink takes them. An error means that the code
// or the content is wrong, and fails a playtest; what can happen in ordinary play is a warning at most.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

// Sends every line to `sink` instead (null restores the default) and returns the sink that it replaces.
Sink SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
