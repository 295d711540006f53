#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Asks again and again, for ten real seconds at most, about something that another thread or process is doing.
[[nodiscard]] inline bool Eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
