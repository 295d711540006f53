/*
 * Limits each frame to between 0 and LONGEST_FRAME before scaling, then adds it to both clocks.
 */
#include "engine/core/Time.h"

#include <algorithm>

void Time::BeginFrame(float seconds) {
    _unscaledDelta = std::clamp(seconds, 0.f, LONGEST_FRAME);
    _delta = _unscaledDelta * _scale;
    _unscaledElapsed += _unscaledDelta;
    _elapsed += _delta;
    ++_frame;
}
