#pragma once

#include "engine/core/Math.h"

// The part of the window that shows the game: all of it, unless it is wider than 3:4 or taller than 9:21. Screen points
// are pixels from its lower left corner, y up.
class Screen {
public:
    static constexpr Vec2 REFERENCE_SIZE{750, 1334};

    static Vec2 Size() { return _view.Size(); }
    static float Aspect() { return _view.Width() / _view.Height(); }

    // Pixels per reference pixel.
    static float PixelScale() { return std::min(Size().x / REFERENCE_SIZE.x, Size().y / REFERENCE_SIZE.y); }

    // Window pixels count from the top left.
    static Vec2 WindowSize() { return _windowSize; }
    static Rect ViewInWindow() { return _view; }
    static Affine ToWindow() { return {{1, 0}, {0, -1}, {_view.min.x, _view.max.y}}; }
    static void SetWindowSize(Vec2 size);

private:
    static inline Vec2 _windowSize = REFERENCE_SIZE;
    static inline Rect _view{{}, REFERENCE_SIZE};
};
