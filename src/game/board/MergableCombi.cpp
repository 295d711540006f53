/*
 * Tests a cell against a pair; a null unit matches nothing.
 */
#include "game/board/MergableCombi.h"

#include "game/board/MergeUnit.h"

bool MergableCombi::Contains(int x, int y) const {
    const Vec2Int cell{x, y};
    return (UnitA && UnitA->Index == cell) || (UnitB && UnitB->Index == cell);
}
