/*
 * Runs an engine for the length of one test and advances it in fixed frames, so input and time
 * pass only when a test steps. Logged errors gather in a list that the destructor turns into
 * failures.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Prefab.h"
#include "tests/engine/support/TestPlatform.h"

// A running engine with the baked assets and no window. A logged error fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;

    EngineTest() {
        // Installed before the engine starts, so that start-up errors count too.
        _previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) _errors.emplace_back(line);
        });
        engine.emplace(TestPlatformOptions(home.Path()));
    }

    ~EngineTest() override {
        // Must precede the rest: shutdown errors still reach the list, and the sink is not called
        // once this object is gone.
        engine.reset();
        Log::SetSink(_previousSink);
        for (const std::string& error : _errors) ADD_FAILURE() << "Logged: " << error;
    }

    void Step(int frames = 1) {
        while (frames-- > 0) engine->Step(FRAME);
    }

    // Rounds up to whole frames: 0.02 seconds is 1.2 frames, so two are run.
    void Pass(float seconds) { Step(static_cast<int>(std::ceil(seconds / FRAME))); }

    static Node* Make(std::string_view xml, Node* parent = nullptr) {
        return Prefab("Test.xml", xml).Instantiate(parent);
    }

    // In window pixels from the top left.
    void Pointer(InputEvent::Type type, Vec2 position) {
        engine->Queue({.type = type, .position = position});
        Step();
    }

    void Tap(Vec2 position) {
        Pointer(InputEvent::Type::PointerDown, position);
        Pointer(InputEvent::Type::PointerUp, position);
    }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    // Declared before the engine, so the folder outlives it.
    TemporaryFolder home;
    std::optional<Engine> engine;

private:
    std::vector<std::string> _errors;
    Log::Sink _previousSink;
};
