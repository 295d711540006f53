#pragma once

#include <ctime>

#include "bench/Floor.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/playtest/Playtest.h"

double Milliseconds(clockid_t clock);

// Draws the frames of a playtest as a window would, and times them on request. Each timed frame is followed by one of
// the floor on the same renderer, so that whatever else the machine is doing weighs on both alike.
class FrameMeter {
public:
    struct Frame {
        double total = 0;
        double own = 0;  // Update, layout and draw list.
        double floor = 0;
        double drawCalls = 0;
    };

    FrameMeter(Playtest& game, clockid_t clock);
    ~FrameMeter();

    void DrawFrame();

    // The frames that pass while `play` runs.
    std::vector<Frame> Record(const std::function<void()>& play);

private:
    void Step(float seconds);

    Playtest& _game;
    clockid_t _clock;
    Window _window;
    Renderer _renderer;
    DrawList _drawList;
    std::optional<Floor> _floor;
    std::optional<std::vector<Frame>> _frames;
    double _listDoneAt = 0;
};
