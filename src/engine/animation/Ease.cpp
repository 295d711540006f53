/*
 * Shapes a progress value with a named curve. The basic functions describe only the way in; Out
 * and InOut derive the other variants by mirroring them, and Eased limits the input and selects
 * the curve.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace {

float Sine(float t) {
    return 1 - std::cos(Radians(90 * t));
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    // The curve first dips to about -0.1 near t = 0.42. Out turns that dip into an overshoot above
    // 1.
    constexpr float PULL = 1.70158f;  // Overshoots by a tenth.
    return t * t * ((PULL + 1) * t - PULL);
}

float Out(float (*in)(float), float t) {
    // Turns the curve by half a turn: Quad at 0.25 gives 0.0625, Out gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // Two half-size copies meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    // The fall takes 1 unit and the bounces 1, 0.5 and 0.25, hence 2.75. Neighbouring pieces meet
    // at 1.
    const float time = t * 2.75f;
    if (time < 1) return Quad(time);
    if (time < 2) return Quad(time - 1.5f) + 0.75f;
    if (time < 2.5f) return Quad(time - 2.25f) + 0.9375f;
    return Quad(time - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    // Needed for exact ends: the elastic formula would give about 1.0005 at 1.
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return Out(Sine, t);
        case Ease::InOutSine:
            return InOut(Sine, t);
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::InOutCubic:
            return InOut(Cubic, t);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::InOutBack:
            return InOut(Back, t);
        case Ease::OutElastic:
            return 1 - std::exp2(-10 * t) * std::cos(Radians(1200 * t));
        case Ease::OutBounce:
            return Bounce(t);
    }
    return t;
}
