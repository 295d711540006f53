/*
 * Keeps a list of the cells it has lit, so that the next run or kill switches off exactly those.
 */
#include "game/board/MBEffect_MergeGuide.h"

#include "game/board/MergeBoard.h"

void MBEffect_MergeGuide::Run(MergeUnit* unit, const std::optional<MergableCombi>& hinted) {
    Kill();
    if (!unit) return;
    const bool isHinted = hinted && hinted->Contains(unit->Index.x, unit->Index.y);
    // A hinted pair counts only if it contains this unit; otherwise the nearest equal unit is
    // sought.
    if (const auto pair = isHinted ? hinted : _board.Func_SearhMergable.TryGetBestCombi(unit)) {
        Light(pair->UnitA);
        Light(pair->UnitB);
    } else {
        Light(unit);
    }
}

void MBEffect_MergeGuide::Kill() {
    for (MergeCell* cell : std::exchange(_guideCells, {})) {
        if (cell) cell->SetSelectObj(false);
    }
}

void MBEffect_MergeGuide::Light(const MergeUnit* unit) {
    MergeCell* cell = unit ? _board.GetCell(unit->Index.x, unit->Index.y) : nullptr;
    if (!cell) return;
    cell->SetSelectObj(true);
    _guideCells.emplace_back(cell);
}
