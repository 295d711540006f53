#pragma once

#include <exception>
#include <functional>
#include <utility>

using Action = std::function<void()>;

// Calls a copy of `callback` if it is set, so the callback may replace or clear itself while it runs.
template <class... Parameters, class... Args>
void Invoke(std::function<void(Parameters...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

void LogException(const std::exception_ptr& error);

// Runs game code on the engine's behalf: an exception is logged and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        LogException(std::current_exception());
    }
}
