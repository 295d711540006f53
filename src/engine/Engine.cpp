/*
 * Carries one game from opened assets to closed ones. Queued events wait until Step hands them
 * out; it then updates components, coroutines and tweens in that order and closes the frame. Draw
 * paints the side panels first and the collected nodes over them. The constructor publishes the
 * instance that Get dereferences, so Get needs a living engine.
 */
#include "engine/Engine.h"

#include <utility>

#include "engine/animation/Scatter.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Preferences.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace {

Engine* instance = nullptr;

// Calm panels for the parts of the window that the view leaves free.
void DrawSidePanels(DrawList& list) {
    constexpr Color PANEL = Color::Rgb(0xF3DDB8);
    constexpr Color EDGE = Color::Rgb(0xC98A55);
    const Rect window{{}, Screen::WindowSize()};
    const Rect view = Screen::ViewInWindow();
    if (view == window) return;
    // Negative, so that Inset grows the view into a border: 6 units wide, or 12 at a pixel scale
    // of 2.
    const float edge = -6 * Screen::PixelScale();
    list.AddRect({}, window, PANEL);
    list.AddRect({}, view.Inset({edge, edge, edge, edge}), EDGE);
}

}  // namespace

Engine::Engine(const PlatformOptions& options) : _platform(options) {
    instance = this;
    Time::SetScale(1);
    Scatter::Reset();
    Screen::SetWindowSize(Screen::REFERENCE_SIZE);
    Assets::Open(_platform.GetFolders().assets);
}

Engine::~Engine() {
    Guarded([this] { Quitting.Raise(); });
    Input::CancelPresses();
    Coroutine::CancelAll();
    Tween::DropAll();
    World::Clear();
    // Whatever was started while the world was being cleared must go too, before the assets close.
    Coroutine::CancelAll();
    Tween::DropAll();
    Assets::Close();
    instance = nullptr;
}

Engine& Engine::Get() {
    return *instance;
}

void Engine::Queue(const InputEvent& event) {
    _events.push_back(event);
}

void Engine::Step(float seconds) {
    // A mark from a step that was never drawn must not carry over into this one.
    _isQuiet = false;
    Time::BeginFrame(seconds);
    if (Clock& clock = _platform.GetClock(); clock.IsVirtual()) clock.Advance(TimeSpan::FromSeconds(seconds));

    // The list is emptied before the first handler runs, so an event queued by a handler waits for
    // the next step and leaves this loop undisturbed.
    for (const InputEvent& event : std::exchange(_events, {})) Guarded([&] { Dispatch(event); });
    Guarded([this] { _platform.Update(); });
    World::UpdateComponents();
    Coroutine::StepAll();
    Tween::StepAll();
    World::EndFrame();
    Input::EndFrame();
    _platform.EndFrame();
}

void Engine::Draw(DrawList& list) {
    list.Clear(Screen::WindowSize(), Screen::PixelScale(), std::exchange(_isQuiet, false));
    DrawSidePanels(list);
    _drawOrder.Collect();
    _drawOrder.Draw(list, Screen::ToWindow() * Camera::WorldToScreen(), Screen::ViewInWindow());
}

void Engine::Dispatch(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case Resize:
            Screen::SetWindowSize(event.size);
            return Camera::ViewChanged().Raise();
        case FocusLost:
            Input::CancelPresses();
            return FocusChanged.Raise(false);
        case FocusGained:
            return FocusChanged.Raise(true);
        case Background:
        case Foreground:
            Input::CancelPresses();
            // Set before the signal, so that listeners who ask IsInBackground get the new answer.
            _isInBackground = event.type == Background;
            BackgroundChanged.Raise(_isInBackground);
            _platform.GetAudio().SetSuspended(_isInBackground);
            // Comes after the listeners, so that preferences they change on the way out are
            // flushed as well.
            if (_isInBackground) _platform.GetPreferences().Flush();
            return;
        case Quit:
            return RequestQuit();
        default:
            return Input::Dispatch(event);
    }
}
