#pragma once

#include <vector>

#include "engine/core/Vec2Int.h"

class MBFuncSearcher;
class MergeUnit;

// Finds free cells of the board.
class MBFunc_SearchEmpty {
public:
    explicit MBFunc_SearchEmpty(const MBFuncSearcher& searcher) : _searcher(searcher) {}

    static bool IsEmpty(const MergeUnit* unit, int /*x*/, int /*y*/) { return !unit; }

    // The first from the bottom left. A full board gives false and MergeBoard::DEFAULT_INDEX.
    bool GetEmptyIndexInOrder(Vec2Int& index) const;

    // Nearest first. False when there are too few; `indexes` then holds those that there are.
    bool GetEmptyIndexesClosest(int needCount, Vec2Int start, std::vector<Vec2Int>& indexes) const;

private:
    const MBFuncSearcher& _searcher;
};
