#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

Sink& CurrentSink() {
    static auto* sink = new Sink;  // Never destroyed: destructors of statics may still log.
    return *sink;
}

}  // namespace

void Write(Level level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else if (level != Level::Info) {
        fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", line);
    }
}

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace Log
