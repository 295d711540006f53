/*
 * Picks pairs of equal units. The board-wide search scans for the unit whose merge matters most
 * and looks for its nearest partner; a search with a given base goes straight to the partner.
 * Nothing here changes the board.
 */
#include "game/board/MBFunc_SearchMergable.h"

#include "data/tables/StageRecords.h"
#include "game/board/GameField.h"
#include "game/board/MBFuncSearcher.h"
#include "game/board/MergeUnit.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"

namespace {

// Auto-merge must not take the unit out of the player's hand.
bool IsCandidate(const MergeUnit* unit) {
    return unit && unit->IsMergeReady() && unit->UnitState() != MergeUnit::E_UnitState::Holding_User;
}

bool IsTopLevel(const Table_Merge_Data* data) {
    return data->Level == GameScene::Inst->Data->GetUnitMaxLevel(data->Type);
}

}  // namespace

MergeUnit* MBFunc_SearchMergable::TryGetNearestMergableUnit(const MergeUnit* base) const {
    if (!base) return nullptr;
    // The base itself is not tested for readiness, and it cannot be its own partner because the
    // search never offers its start cell.
    const auto match = _searcher.SearchClosest(base->Index, [base](MergeUnit* unit, int, int) {
        return IsCandidate(unit) && unit->MergeData()->Index == base->MergeData()->Index;
    });
    return match ? match->unit : nullptr;
}

E_MergePriority MBFunc_SearchMergable::GetMergableEffectPriority(const MergeUnit* unit) {
    const Table_Merge_Data* next = GameScene::Inst->Data->GetNextUnitData(unit->MergeData());
    SellArea* counter = GameScene::Inst->Field->Sell();
    // What counts is the unit that the merge would make, not the two that go into it.
    if (next && counter && counter->IsOrderIncludeUnit(next->Index)) return E_MergePriority::IncludeInOrder;
    return unit->MergeData()->Type == E_MergeType::Food ? E_MergePriority::IsFood : E_MergePriority::Default;
}

std::optional<MergableCombi> MBFunc_SearchMergable::TryGetMergableWithPriority() const {
    std::optional<MergableCombi> best;
    _searcher.SearchInOrder([&](MergeUnit* unit, int, int) {
        if (!IsCandidate(unit) || IsTopLevel(unit->MergeData())) return false;
        const E_MergePriority priority = GetMergableEffectPriority(unit);
        // Ranking comes before the costlier partner search. Equal priority does not replace the
        // best, so the earlier unit in the scan wins: after Default, a first IsFood takes over and
        // a second is passed over.
        if (best && priority <= best->Priority) return false;
        MergeUnit* partner = TryGetNearestMergableUnit(unit);
        if (!partner) return false;
        best = {priority, unit, partner};
        // No priority given here is higher, so the scan can end.
        return priority == E_MergePriority::IncludeInOrder;
    });
    return best;
}

std::optional<MergableCombi> MBFunc_SearchMergable::TryGetBestCombi(MergeUnit* base) const {
    if (!base) return TryGetMergableWithPriority();
    MergeUnit* partner = TryGetNearestMergableUnit(base);
    if (!partner) return std::nullopt;
    // No ranking took place, hence None.
    return MergableCombi{E_MergePriority::None, base, partner};
}
