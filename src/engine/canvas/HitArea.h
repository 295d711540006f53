#pragma once

#include <limits>

#include "engine/scene/Visual.h"

// Catches every touch in the view that nothing else does, for the pointer handlers on its node or above it.
class HitArea : public Visual {
    COMPONENT(HitArea)

public:
    bool IsEnabled() const { return _touch; }
    void SetEnabled(bool enabled) { _touch = enabled; }

    bool Catches(Vec2, const Rect&) const override { return _touch; }

    std::optional<SortKey> GetSortKey() const override {
        return SortKey{SortingLayer::UI_Back, std::numeric_limits<int>::min()};
    }

private:
    bool _touch = true;
};
