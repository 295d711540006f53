#pragma once

#include <functional>
#include <optional>

#include "engine/core/Vec2Int.h"
#include "game/board/BoardArray.h"

class MergeUnit;

// Walks the board's cells, empty ones included, until a processor accepts one.
class MBFuncSearcher {
public:
    using CellProcessor = std::function<bool(MergeUnit* unit, int x, int y)>;

    struct Match {
        Vec2Int index;
        MergeUnit* unit;
    };

    // `board` must outlive the searcher, which always sees its present size and content.
    explicit MBFuncSearcher(const BoardArray<MergeUnit>& board) : _board(board) {}

    // Row by row from the bottom, left to right.
    std::optional<Match> SearchInOrder(const CellProcessor& processor) const;

    // Outwards from `start`, which is never offered. Equally near cells come in random order.
    std::optional<Match> SearchClosest(Vec2Int start, const CellProcessor& processor) const;

private:
    const BoardArray<MergeUnit>& _board;
};
