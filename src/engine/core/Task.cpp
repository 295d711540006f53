/*
 * Expresses each wait as a condition for the current coroutine; those on time compare against an
 * end fixed when the wait is made.
 */
#include "engine/core/Task.h"

#include "engine/core/Time.h"

namespace {

// Sums of frame times fall a hair short of round durations.
constexpr double TOLERANCE = 1e-5;

}  // namespace

bool Wait::await_suspend(std::coroutine_handle<>) {
    Coroutine& current = Coroutine::Current();
    // Returning false resumes the coroutine at once, without losing a frame.
    if (_mayBeOverAtOnce && current.IsAlive() && _condition()) return false;
    return current.WaitUntil(std::move(_condition));
}

Wait NextFrame() {
    return {[] { return true; }, false};
}

Wait Seconds(float seconds) {
    return {[end = Time::Elapsed() + seconds - TOLERANCE] { return Time::Elapsed() >= end; }, false};
}

Wait RealSeconds(float seconds) {
    return {[end = Time::UnscaledElapsed() + seconds - TOLERANCE] { return Time::UnscaledElapsed() >= end; }, true};
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition), true};
}
