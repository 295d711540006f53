#pragma once

#include "engine/canvas/Button.h"

// The button of a world figure. It sorts with the figure's group instead of with the canvas around it, so where two
// figures overlap the tap goes to the one in front.
class CostumeTapArea : public Button {
    COMPONENT(CostumeTapArea)

public:
    std::optional<SortKey> GetSortKey() const override { return SortKey{}; }
};
