// What changes the units on the board: merges, new units and level changes.

#include "app/SoundManager.h"
#include "data/tables/StageRecords.h"
#include "game/board/MergeBoard.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "ui/framework/UIManager.h"

namespace {

constexpr int TOAST_BOARD_FULL = 3000;
constexpr int TOAST_NO_ROOM_TO_SPLIT = 3012;

StageProcess& Rules() {
    return *GameScene::Inst->StageModule;
}

}  // namespace

// A unit that auto-merge is sliding, or that is flying into another, is already spoken for.
bool MergeBoard::IsFreeToMerge(const MergeUnit* unit) const {
    // IsMergeReady accepts both holding states, so the auto-held one is ruled out separately. A
    // unit held by the player may still merge.
    return IsOnBoard(unit) && unit->IsMergeReady() && unit->UnitState() != MergeUnit::E_UnitState::Holding_Auto;
}

// The target keeps its cell and becomes the next piece, while the other gives up its cell, flies
// in and is killed by the target's tween. Every check comes before the first change, so a refused
// merge leaves both units as they were.
bool MergeBoard::TryMerge(MergeUnit* target, MergeUnit* other) {
    if (target == other || !IsFreeToMerge(target) || !IsFreeToMerge(other)) return false;
    if (target->MergeData()->Index != other->MergeData()->Index) return false;
    const Table_Merge_Data* next = Rules().Process_GetMergeData(target->MergeData());
    if (!next) return false;

    other->Disconnect();
    target->SetData(next);
    PutUnit(target, target->Index.x, target->Index.y);
    // A held target's body is away from its cell, so the other flies to the body. A resting target
    // is met at its home.
    other->Tween_StartMerge(target->IsHolding() ? target->GetMovePos() : target->GetRootPos());
    target->Tween_MergeResult(other);
    Rules().Module->OnMergeSuccess(target->GetRootPos());
    return true;
}

// The hovered unit is the merge target, so the result stays on its cell and the held one flies in.
// Taking refs matters because either unit may return to the pool during the wait, and a plain
// pointer could then mean another piece.
Routine MergeBoard::IDragMerge(MergeUnitRef held, MergeUnitRef hovered) {
    co_await Seconds(_dragMergeStayTime);
    TryMerge(held, hovered);
}

void MergeBoard::CancelDragMerge() {
    std::exchange(_dragMergeRoutine, {}).Stop();
}

// Does nothing for missing data, a cell outside the board or an occupied cell. An existing unit is
// never replaced.
void MergeBoard::PutNewUnit(const Table_Merge_Data* data, int x, int y, E_CookLevel cookLevel, bool withJump,
                            Vec2 jumpStart) {
    if (!data || !_board.Contains(x, y) || GetUnit(x, y)) return;
    MergeUnit* unit = _unitPool.Pop();
    if (!unit) return;
    if (cookLevel != E_CookLevel::None) SoundManager::Inst->PlaySFX("sfx_create_unit");

    // The data goes in first, because a change of cooking level redraws the sprite from it.
    // ApplyData is still needed later, since a level that stays None returns early and draws
    // nothing. The jump comes last, as KillMove would cut it short.
    unit->SetData(data);
    unit->SetUnitCookingLevel(cookLevel);
    PutUnit(unit, x, y);
    unit->KillMove();
    unit->SetUnitState(MergeUnit::E_UnitState::Wait);
    unit->ApplyData();
    if (withJump) unit->Tween_Spawn_Arch(jumpStart);
}

const Table_Merge_Data* MergeBoard::GetSpawnerData(E_MergeType type) const {
    return GameScene::Inst->Data->GetUnitData(type, 0);
}

void MergeBoard::PutSpawnerUnit(int x, int y, E_MergeType type) {
    PutNewUnit(GetSpawnerData(type), x, y, E_CookLevel::None);
}

void MergeBoard::AddUnitFromSpawner(E_MergeType type, Vec2 jumpStart) {
    const Table_Merge_Data* data = Rules().Process_GetNewUnitData(type);
    if (!data) return UIManager::Inst->ShowToastMessage(0, "[ERROR] 데이터 없음");

    Vec2Int cell;
    // The search runs before any unit is taken from the pool, so a full board costs nothing but
    // the toast.
    if (!Func_SearchEmpty.GetEmptyIndexInOrder(cell)) return UIManager::Inst->ShowToastMessage(TOAST_BOARD_FULL);
    PutNewUnit(data, cell.x, cell.y, E_CookLevel::Merge, true, jumpStart);
}

// A positive change upgrades the unit in place. A negative one splits it into several lower
// pieces, and the unit itself becomes one of them.
bool MergeBoard::TryLevelChange(MergeUnit* unit, int change) {
    if (!IsOnBoard(unit) || !unit->IsMergeReady()) return false;
    const Table_Merge_Data* data = Rules().Process_GetLevelUpData(unit->MergeData(), change);
    if (!data) return false;

    std::vector<Vec2Int> cells;
    // Each level down doubles the number of pieces, less the one that stays. A change of -1 needs
    // (1 << 1) - 1 = 1 free cell, and -2 needs 3. Room is checked before anything changes, so a
    // split is never left half done.
    if (change < 0 && !Func_SearchEmpty.GetEmptyIndexesClosest((1 << -change) - 1, unit->Index, cells)) {
        UIManager::Inst->ShowToastMessage(TOAST_NO_ROOM_TO_SPLIT);
        return false;
    }

    // The list is empty for an upgrade, so this loop adds pieces only for a split. They leap out
    // of the unit's home.
    for (const Vec2Int cell : cells) PutNewUnit(data, cell.x, cell.y, E_CookLevel::Merge, true, unit->GetRootPos());
    unit->SetData(data);
    PutUnit(unit, unit->Index.x, unit->Index.y);
    unit->Tween_LevelUpResult();
    return true;
}
