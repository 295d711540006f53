#pragma once

#include <filesystem>
#include <stdexcept>

#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

class Renderer;

struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The real game with no window, on a virtual clock, drawing only for a screenshot. Input enters where a window's does.
// Whatever goes wrong, an error in the game's log included, throws PlaytestFailure.
class Playtest {
public:
    static constexpr float FRAME = 1 / 60.f;

    // Fills in what makes a run headless and repeatable, and starts the game's first scene.
    explicit Playtest(LaunchOptions options);
    ~Playtest();

    Engine& GetEngine() { return *_engine; }

    // Commands as in docs/testing.md, one a line. A failure's message starts with its line number.
    void Run(std::string_view script, int firstLine = 1);

    void SetFrameRate(float framesPerSecond) { _frameTime = 1 / framesPerSecond; }
    void Step(int frames = 1);

    // Has every frame go through this, which must call Engine::Step: for whoever times or draws them all.
    void SetStepper(std::function<void(float seconds)> stepper) { _stepper = std::move(stepper); }
    void Wait(float seconds);

    // Steps until the condition holds; `what` completes the failure "timed out waiting for ...".
    void Await(const std::function<bool()>& condition, std::string_view what, float seconds = 10);

    // Input, at screen points.
    void Send(const InputEvent& event);
    void Press(Vec2 point);
    void MoveTo(Vec2 point, float seconds = 0.2f);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float holdSeconds = 0);

    void Screenshot(const std::filesystem::path& file);

    // Lets pass the logged errors that contain this text.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    bool HasLogged(std::string_view text) const;

private:
    void OnLog(Log::Level level, std::string_view line);

    std::vector<std::string> _log;
    std::vector<std::string> _allowedErrors;
    std::string _unexpectedError;
    Log::Sink _previousSink;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<DrawList> _drawList;
    std::unique_ptr<Renderer> _renderer;
    Vec2 _pointer;
    float _frameTime = FRAME;
    std::function<void(float)> _stepper;
};
