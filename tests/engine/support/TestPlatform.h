#pragma once

#include "engine/platform/Platform.h"
#include "tests/engine/support/TemporaryFolder.h"

// Headless, seeded, and on a virtual clock that stands at noon on Wednesday 11 March 2026.
inline PlatformOptions TestPlatformOptions(const std::filesystem::path& home) {
    return {.home = home, .virtualNow = DateTime(2026, 3, 11, 12), .seed = 1, .headless = true};
}

// A platform with those options on a data folder of its own.
struct TestPlatform {
    TemporaryFolder home;
    Platform platform{TestPlatformOptions(home.Path())};

    Platform* operator->() { return &platform; }
};
