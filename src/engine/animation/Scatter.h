#pragma once

#include "engine/core/Math.h"

// Chance for what is only looked at. It is kept apart from Random, so that an effect never changes how a game goes.
namespace Scatter {

void Reset();
float Between(float min, float max);

// A unit vector.
inline Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace Scatter
