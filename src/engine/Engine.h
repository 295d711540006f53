#pragma once

#include "engine/core/Signal.h"
#include "engine/platform/Platform.h"
#include "engine/scene/DrawOrder.h"

struct InputEvent;

// One run of the game, without its window: events go in, frames are stepped, pictures come out. The real program and
// the playtest drive the same object. There is one at a time.
class Engine {
public:
    // Throws std::runtime_error, with a line for the player.
    explicit Engine(const PlatformOptions& options);
    ~Engine();

    static Engine& Get();

    // True for the background, and for focus gained.
    Signal<bool> BackgroundChanged;
    Signal<bool> FocusChanged;

    // Raised once, while everything still exists.
    Signal<> Quitting;

    // Events take effect at the start of the next frame.
    void Queue(const InputEvent& event);
    void Step(float seconds);
    void Draw(DrawList& list);

    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    bool IsInBackground() const { return _isInBackground; }

    // Says that nothing goes on in this frame but what always does, so that its drawing may prepare for later ones.
    // It holds for one step.
    void MarkQuiet() { _isQuiet = true; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    void Dispatch(const InputEvent& event);

    Platform _platform;
    std::vector<InputEvent> _events;
    DrawOrder _drawOrder;
    int _targetFrameRate = 60;
    bool _isInBackground = false;
    bool _isQuiet = false;
    bool _isQuitRequested = false;
};
