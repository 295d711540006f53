#pragma once

#include "engine/core/Math.h"

// Something that can make a stage fail, and that is then highlighted.
class IFailTypeListener {
public:
    virtual ~IFailTypeListener() = default;

    // The centre and size of the area, in the world. False when there is nothing to show.
    virtual bool Fail_TryGetArea(Vec2& position, Vec2& size) = 0;
};
