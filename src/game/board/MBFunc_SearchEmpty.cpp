/*
 * Finds free cells by giving the shared searcher a test for emptiness.
 */
#include "game/board/MBFunc_SearchEmpty.h"

#include "game/board/MergeBoard.h"

bool MBFunc_SearchEmpty::GetEmptyIndexInOrder(Vec2Int& index) const {
    const auto match = _searcher.SearchInOrder(IsEmpty);
    index = match ? match->index : MergeBoard::DEFAULT_INDEX;
    return match.has_value();
}

bool MBFunc_SearchEmpty::GetEmptyIndexesClosest(int needCount, Vec2Int start, std::vector<Vec2Int>& indexes) const {
    indexes.clear();
    const auto collect = [&](MergeUnit* unit, int x, int y) {
        if (IsEmpty(unit, x, y)) indexes.push_back({x, y});
        // Accepting only the last cell needed keeps the search going: with a count of 3, two finds
        // are collected and the third ends it.
        return std::ssize(indexes) == needCount;
    };
    return needCount <= 0 || _searcher.SearchClosest(start, collect);
}
