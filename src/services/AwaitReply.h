#pragma once

#include <optional>

#include "engine/core/Task.h"
#include "engine/core/Time.h"

// How long the game waits for a server behind the small loading indicator, which covers every screen meanwhile.
inline constexpr float REPLY_TIMEOUT = 15;

// The request's result, or nothing once it has had no reply for that long: then the caller reports a failure, and the
// request is stopped where it waits, so that a late reply can neither sign the player in nor write a save after the
// failure was shown.
template <class T>
Task<std::optional<T>> AwaitReply(Object& /*owner*/, Task<T> request, float timeout = REPLY_TIMEOUT) {
    const double deadline = Time::UnscaledElapsed() + timeout;
    co_await Until([request, deadline] { return !request.IsRunning() || Time::UnscaledElapsed() >= deadline; });
    if (request.IsRunning()) {
        request.Stop();
        co_return std::nullopt;
    }
    co_return co_await request;
}
