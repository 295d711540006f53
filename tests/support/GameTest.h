#pragma once

#include <gtest/gtest.h>

#include "tests/engine/support/TemporaryFolder.h"
#include "tests/playtest/Playtest.h"

// The real game in a test, driven by script lines and open to direct calls. A failing line or a logged error throws,
// which fails the test.
class GameTest : public testing::Test {
protected:
    GameTest() { options.platform.home = home.Path(); }

    // Starts the game on a fresh install and waits until start-up is over. "EmptyScene" has all the managers, the
    // tables and the three canvases, and nothing else.
    void Start(std::string scene = "EmptyScene");

    void Run(std::string_view script) { game->Run(script); }

    TemporaryFolder home;
    LaunchOptions options;
    std::optional<Playtest> game;
};
