#pragma once

#include "data/tables/TableEnums.h"
#include "engine/core/Vec2Int.h"

// Single numbers that name a board cell or a cooking machine. Saved season boards are keyed by them.
class GameUtil {
public:
    static constexpr int MakeMergeUnitIdentifier(int x, int y) { return x * STRIDE + y; }
    static constexpr Vec2Int GetMergeUnitIndexFromIdentifier(int id) { return {id / STRIDE, id % STRIDE}; }

    // `order` counts the machines of one type from 0.
    static constexpr int MakeCookMachineIdentifier(E_MergeType type, int order) {
        return static_cast<int>(type) * STRIDE + order;
    }

private:
    static constexpr int STRIDE = 1000;
};
