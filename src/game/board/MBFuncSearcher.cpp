/*
 * Walks the board in a fixed scan or as a breadth-first flood from one cell. Both offer a cell's
 * unit, or null, to the processor and stop at the first cell it accepts.
 */
#include "game/board/MBFuncSearcher.h"

#include <array>
#include <queue>

#include "engine/core/Random.h"

std::optional<MBFuncSearcher::Match> MBFuncSearcher::SearchInOrder(const CellProcessor& processor) const {
    for (int y = 0; y < _board.Rows(); ++y) {
        for (int x = 0; x < _board.Columns(); ++x) {
            MergeUnit* unit = _board.Get(x, y);
            if (processor(unit, x, y)) return Match{{x, y}, unit};
        }
    }
    return std::nullopt;
}

std::optional<MBFuncSearcher::Match> MBFuncSearcher::SearchClosest(Vec2Int start,
                                                                   const CellProcessor& processor) const {
    std::vector<bool> isVisited(_board.Columns() * _board.Rows());
    std::queue<Vec2Int> queue;
    const auto visit = [&](Vec2Int cell) {
        const int slot = cell.y * _board.Columns() + cell.x;
        // A cell outside the grid can share a slot with a real one: with 5 columns, (-1, 1) gives
        // 4, the slot of (4, 0).
        if (!_board.Contains(cell.x, cell.y) || isVisited[slot]) return;
        isVisited[slot] = true;
        queue.push(cell);
    };

    std::array<Vec2Int, 4> steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (visit(start); !queue.empty(); queue.pop()) {
        const Vec2Int cell = queue.front();
        MergeUnit* unit = _board.Get(cell.x, cell.y);
        if (cell != start && processor(unit, cell.x, cell.y)) return Match{cell, unit};
        // The queue keeps nearer cells first, counted in straight steps, so shuffling changes only
        // the order among equals.
        Random::Shuffle(steps);
        for (const Vec2Int step : steps) visit(cell + step);
    }
    return std::nullopt;
}
