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

// The engine, which holds the data folder, with its first scene found. Throws std::runtime_error with a line for the
// player, as when another process holds the folder. It needs no window, so a refused start never shows one.
std::unique_ptr<Engine> Launch(const LaunchOptions& options);

// Opens the first scene on a screen of this size.
void OpenFirstScene(const LaunchOptions& options, Vec2 screenSize);
