/*
 * Drives the engine from the window. Each round polls and queues events, steps by the time since
 * the last round, follows the text target, preloads textures, draws, presents and sleeps until the
 * next frame is due. In the background it steps only when events came, and does not draw.
 */
#include "engine/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/canvas/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

WindowLoop::WindowLoop(Engine& engine, Window& window, std::string_view iconSprite)
    : _engine(engine), _window(window), _renderer(window) {
    if (const Sprite* icon = Assets::FindSprite(iconSprite)) window.SetIcon(*icon);
}

void WindowLoop::Run() {
    using Steady = std::chrono::steady_clock;
    using namespace std::chrono_literals;

    Steady::time_point previous = Steady::now();
    Steady::time_point due = previous;
    while (!_engine.IsQuitRequested()) {
        const std::vector<InputEvent> events = _window.PollEvents();
        for (const InputEvent& event : events) _engine.Queue(event);

        // In the background the game stands still, as on a phone; it wakes only to hear of events.
        const Steady::time_point now = Steady::now();
        // The exchange runs in background rounds too, so time spent there is not handed to the
        // first step afterwards.
        const float seconds = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
        if (!_engine.IsInBackground()) {
            _engine.Step(seconds);
        } else if (!events.empty()) {
            // No time passes, but the events are dispatched. If one ends the background state,
            // this same round goes on to draw.
            _engine.Step(0);
        }
        if (_engine.IsInBackground()) {
            std::this_thread::sleep_for(50ms);
            continue;
        }

        FollowTextTarget();
        PreloadTextures();
        _engine.Draw(_drawList);
        _renderer.Draw(_drawList);
        _renderer.Present();

        // At 60 frames a second this adds about 16.7 ms. If that still lies before this round's
        // start, the start is taken instead, so late frames are not made up in a burst.
        due = std::max(due + std::chrono::nanoseconds(1s) / _engine.TargetFrameRate(), now);
        std::this_thread::sleep_until(due);
    }
}

void WindowLoop::FollowTextTarget() {
    const Node* field = Input::TextTarget();
    if (std::exchange(_isTyping, field != nullptr) == (field != nullptr)) return;
    if (field) {
        _window.StartTextInput((Screen::ToWindow() * Camera::WorldToScreen()).Bounds(field->WorldRect()));
    } else {
        _window.StopTextInput();
    }
}

void WindowLoop::PreloadTextures() {
    for (const Sprite* sprite : Assets::TakeSpritesToPreload()) _renderer.Preload(*sprite, Screen::PixelScale());
    for (const Sprite* sprite : Assets::TakeSpritesToLoadAhead()) _renderer.LoadAhead(*sprite, Screen::PixelScale());
}
