/*
 * Takes over the stepping of a playtest, so that a step of the game can also draw and be timed.
 * Outside a recording, Step draws only now and then; while Record runs, it draws each frame, then
 * one of the Floor, and stores the times of both.
 */
#include "bench/FrameMeter.h"

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Screen.h"

double Milliseconds(clockid_t clock) {
    timespec time;
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

FrameMeter::FrameMeter(Playtest& game, clockid_t clock)
    : _game(game), _clock(clock), _window({.size = Screen::WindowSize(), .offscreen = true}), _renderer(_window) {
    // With VSync, waiting for the display would count as drawing time.
    SDL_RenderSetVSync(SDL_GetRenderer(_window.Native()), 0);
    game.SetStepper([this](float seconds) { Step(seconds); });
}

FrameMeter::~FrameMeter() {
    // The stepper holds `this`, and the game lives on after the meter.
    _game.SetStepper(nullptr);
}

void FrameMeter::DrawFrame() {
    for (const Sprite* sprite : Assets::TakeSpritesToPreload()) _renderer.Preload(*sprite, Screen::PixelScale());
    for (const Sprite* sprite : Assets::TakeSpritesToLoadAhead()) _renderer.LoadAhead(*sprite, Screen::PixelScale());
    _game.GetEngine().Draw(_drawList);
    _listDoneAt = Milliseconds(_clock);
    _renderer.Draw(_drawList);
    Floor::Finish(SDL_GetRenderer(_window.Native()));
}

std::vector<FrameMeter::Frame> FrameMeter::Record(const std::function<void()>& play) {
    // Drawn once before the recording, so that the first use of its textures is not timed.
    if (!_floor) _floor.emplace(SDL_GetRenderer(_window.Native())).Draw();
    _frames.emplace();
    play();
    // Emptying _frames also tells Step that the recording is over.
    return *std::exchange(_frames, std::nullopt);
}

void FrameMeter::Step(float seconds) {
    const double start = Milliseconds(_clock);
    _game.GetEngine().Step(seconds);
    // Between the recordings, a frame now and then is enough to load the textures that a window would.
    if (_frames || Time::Frame() % 10 == 0) DrawFrame();
    if (!_frames) return;

    const double end = Milliseconds(_clock);
    _floor->Draw();
    // If the draw list is done 3 ms after the start, the game's frame after 7 and the floor after
    // 9, this stores 7, 3 and 2.
    _frames->push_back(
        {end - start, _listDoneAt - start, Milliseconds(_clock) - end, static_cast<double>(_renderer.DrawCalls())});
}
