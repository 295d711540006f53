#pragma once

#include "engine/core/Enum.h"
#include "game/board/MergeUnitRef.h"

// How much a pair deserves a hint: most when an order waits for what it would make.
NAMED_ENUM(E_MergePriority, int32_t, None, Default, IsFood, IncludeInOrder, MAX);

// Two equal units that could merge.
struct MergableCombi {
    E_MergePriority Priority = E_MergePriority::None;
    MergeUnitRef UnitA;
    MergeUnitRef UnitB;

    // Whether either unit stands on this cell.
    bool Contains(int x, int y) const;
};
