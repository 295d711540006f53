// What a tap, a drag and a drop do to the board.

#include "game/board/MergeBoard.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"

void MergeBoard::OnInput_OnStateChange(E_GameState state) {
    if (state == E_GameState::RUN) {
        Effect_MergeInduce.Run(false);
    } else {
        Effect_MergeInduce.Kill();
    }
}

MergeUnit* MergeBoard::OnInput_TryGetUnit(Vec2 position) const {
    const Vec2Int cell = _fieldGrid->GetGridIndexByWorldPos(position);
    MergeUnit* unit = GetUnit(cell.x, cell.y);
    return unit && unit->IsTouchReady() ? unit : nullptr;
}

bool MergeBoard::OnInput_Click(MergeUnit* unit) {
    if (!unit || !GameScene::Inst->StageModule->Process_TouchedUnit(unit)) return false;
    Effect_MergeInduce.Run(false);
    return true;
}

bool MergeBoard::OnInput_DragStart(MergeUnit* unit) {
    if (!unit) return false;
    const std::optional<MergableCombi> hinted = Effect_MergeInduce.RunningCombi();
    Effect_MergeInduce.Kill();
    if (unit->IsMergeReady()) Effect_MergeGuide.Run(unit, hinted);
    _dragStayIndex = unit->Index;
    return true;
}

void MergeBoard::OnInput_Drag(MergeUnit* unit, Vec2 position) {
    const Vec2Int cell = _fieldGrid->GetGridIndexByWorldPos(position);
    if (!unit || cell == _dragStayIndex) return;
    _dragStayIndex = cell;
    CancelDragMerge();
    MergeUnit* hovered = GetUnit(cell.x, cell.y);
    if (hovered && hovered->IsMergeReady()) _dragMergeRoutine = StartCoroutine(IDragMerge(unit, hovered));
}

void MergeBoard::HoverOver(MergeUnit* unit, const MergeUnit* other) {
    _dragStayIndex = unit->Index;
    OnInput_Drag(unit, other->GetRootPos());
}

void MergeBoard::OnInput_DragEnd(Vec2 position, MergeUnit* unit) {
    OnInput_DragCancel();
    if (!unit) return;
    // It is gone if it was dropped on a machine or on the refrigerator.
    if (IsOnBoard(unit)) Drop(unit, _fieldGrid->GetGridIndexByWorldPos(position));
    Effect_MergeInduce.Run(false);
}

void MergeBoard::OnInput_DragCancel() {
    Effect_MergeGuide.Kill();
    CancelDragMerge();
}

void MergeBoard::Drop(MergeUnit* unit, Vec2Int cell) {
    const Vec2Int from = unit->Index;
    if (!_fieldGrid->IsEnableIndex(cell) || cell == from) return SendHome(unit);
    if (TryMerge(GetUnit(cell.x, cell.y), unit) || !IsOnBoard(unit)) return;

    MergeUnit* occupant = GetUnit(cell.x, cell.y);
    if (occupant && !occupant->IsTouchReady()) return SendHome(unit);

    // Both cells are settled before a tween starts, because starting one can finish a merge.
    const MergeUnitRef dropped(unit);
    PutUnit(occupant, from.x, from.y);
    PutUnit(unit, cell.x, cell.y);
    if (occupant) occupant->Tween_Return();
    if (dropped) dropped->Tween_Return();
}

void MergeBoard::SendHome(MergeUnit* unit) {
    PutUnit(unit, unit->Index.x, unit->Index.y);
    unit->Tween_Return();
}
