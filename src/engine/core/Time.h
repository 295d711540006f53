#pragma once

#include <cstdint>

// Frame time, in seconds. It counts only frames that ran, so a stall or a stay in the background does not make timers
// jump. Calendar time is the platform's Clock.
class Time {
public:
    static constexpr float LONGEST_FRAME = 0.1f;

    // Slowed or stopped by the time scale.
    static float Delta() { return _delta; }
    static double Elapsed() { return _elapsed; }

    static float UnscaledDelta() { return _unscaledDelta; }
    static double UnscaledElapsed() { return _unscaledElapsed; }

    static int64_t Frame() { return _frame; }

    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    static void BeginFrame(float seconds);

private:
    static inline float _scale = 1;
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline double _elapsed = 0;
    static inline double _unscaledElapsed = 0;
    static inline int64_t _frame = 0;
};
