#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/Settings.h"
#include "engine/core/Math.h"
#include "engine/platform/Platform.h"

class Engine;

namespace CLI {
class App;
}

// How one run of the game starts, in a window or in a playtest.
struct LaunchOptions {
    LaunchOptions();

    PlatformOptions platform;
    Settings settings;
    std::optional<Vec2> windowSize;
};

// Reads the game's options, and those that `addMore` defines. Returns the exit status when the program should end at
// once: after --help or --version, or with one line about a bad option or settings file.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options,
                                    const std::function<void(CLI::App&)>& addMore = nullptr);

// An engine that will open the first scene. Throws std::runtime_error with a line for the player.
std::unique_ptr<Engine> Launch(const LaunchOptions& options, Vec2 windowSize);
