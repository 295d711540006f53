/*
 * Launches the engine headless and drives it frame by frame with queued input and script lines.
 * Input, waiting and scripts all go through Step, where an error that OnLog has kept becomes a
 * PlaytestFailure. Points are converted from screen to window just before they are sent. _pointer
 * carries the position from Press through MoveTo to Release, which belong in that order.
 */
#include "tests/playtest/Playtest.h"

#include "engine/core/Strings.h"
#include "engine/platform/InputEvent.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "tests/playtest/Command.h"

Playtest::Playtest(LaunchOptions options) {
    // Set before the launch, so that errors logged during start-up are caught too. They are thrown
    // at the first Step.
    _previousSink = Log::SetSink([this](Log::Level level, std::string_view line) { OnLog(level, line); });
    options.platform.headless = true;
    // A seed or a clock that the caller has set is kept, whereas headless above is forced.
    options.platform.seed = options.platform.seed.value_or(1);
    options.platform.virtualNow = options.platform.virtualNow.value_or(DateTime(2027, 3, 10, 12, 0, 0));
    _engine = Launch(options);
    OpenFirstScene(options, options.windowSize.value_or(Screen::REFERENCE_SIZE));
}

Playtest::~Playtest() {
    // Reset by hand, so that the sink is given back only after the engine is gone, and _log is
    // still there for what it logs on its way out.
    _renderer.reset();
    _drawList.reset();
    _engine.reset();
    Log::SetSink(_previousSink);
}

void Playtest::Run(std::string_view script, int firstLine) {
    int number = firstLine;
    for (std::string_view line : Split(script, '\n')) {
        try {
            Command::Execute(*this, line);
            Step(0);  // A command that takes no frame can log an error too.
        } catch (const std::exception& failure) {
            throw PlaytestFailure(fmt::format("line {}: {}: {}", number, Trim(line), failure.what()));
        }
        ++number;
    }
}

void Playtest::Step(int frames) {
    while (frames-- > 0 && _unexpectedError.empty()) _stepper ? _stepper(_frameTime) : _engine->Step(_frameTime);
    // Stepping stops at the first unexpected error. Taking the text out as it is thrown lets a
    // caller who catches the failure go on without meeting it again.
    if (!_unexpectedError.empty()) throw PlaytestFailure("the game logged: " + std::exchange(_unexpectedError, {}));
}

void Playtest::Wait(float seconds) {
    // Rounds to the nearest frame: at 60 frames a second, 0.02 seconds are 1.2 frames and so
    // become one.
    Step(static_cast<int>(std::lround(seconds / _frameTime)));
}

void Playtest::Await(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // seconds are counted in frames, not by a real clock.
    for (float waited = 0; !condition(); waited += _frameTime) {
        if (waited >= seconds) throw PlaytestFailure(fmt::format("timed out waiting for {}", what));
        Step();
    }
}

void Playtest::Send(const InputEvent& event) {
    _engine->Queue(event);
    // Each event gets a frame of its own, so a Tap takes two: one for the press and one for the
    // release.
    Step();
}

void Playtest::Press(Vec2 point) {
    _pointer = point;
    Send({.type = InputEvent::Type::PointerDown, .position = Screen::ToWindow().Point(point)});
}

void Playtest::MoveTo(Vec2 point, float seconds) {
    const Vec2 from = std::exchange(_pointer, point);
    // At least one move is sent, however short the time. At 60 frames a second 0.01 seconds give
    // 0.6, cut to 0 and raised to 1, which goes straight to the end point.
    const int steps = std::max(1, static_cast<int>(seconds / _frameTime));
    for (int i = 1; i <= steps; ++i) {
        const Vec2 along = Lerp(from, point, static_cast<float>(i) / steps);
        Send({.type = InputEvent::Type::PointerMove, .position = Screen::ToWindow().Point(along)});
    }
}

void Playtest::Release() {
    Send({.type = InputEvent::Type::PointerUp, .position = Screen::ToWindow().Point(_pointer)});
}

void Playtest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Playtest::Drag(Vec2 from, Vec2 to, float holdSeconds) {
    Press(from);
    MoveTo(to);
    Wait(holdSeconds);
    Release();
}

void Playtest::Screenshot(const std::filesystem::path& file) {
    // Made at the first screenshot and kept for the later ones.
    if (!_renderer) {
        _drawList = std::make_unique<DrawList>();
        _renderer = std::make_unique<Renderer>();
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    _engine->Draw(*_drawList);
    _renderer->Draw(*_drawList);
    if (!_renderer->SaveScreenshot(file)) throw PlaytestFailure("cannot write " + file.string());
}

bool Playtest::HasLogged(std::string_view text) const {
    return std::ranges::any_of(_log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Playtest::OnLog(Log::Level level, std::string_view line) {
    _log.emplace_back(line);
    if (level == Log::Level::Warning) fmt::print(stderr, "warning: {}\n", line);
    const auto allows = [&](const std::string& text) { return line.find(text) != std::string_view::npos; };
    // Only noted here, since a throw would unwind through the game code that is logging. The first
    // such error is kept, as later ones often follow from it; they are still in _log.
    if (level == Log::Level::Error && _unexpectedError.empty() && std::ranges::none_of(_allowedErrors, allows)) {
        _unexpectedError = line;
    }
}
