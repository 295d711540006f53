// What a tap, a drag and a drop do to the board.

#include "game/board/MergeBoard.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"

// The merge hint lives only while the game is in RUN. Entering any other state ends it, and coming
// back to RUN starts it again.
void MergeBoard::OnInput_OnStateChange(E_GameState state) {
    if (state == E_GameState::RUN) {
        Effect_MergeInduce.Run(false);
    } else {
        Effect_MergeInduce.Kill();
    }
}

// A unit that is held, locked or still far from its home reads as null here, just like an empty
// cell.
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
    // Read before Kill ends the hint, so the guide can still be given the pair that was being
    // shown.
    const std::optional<MergableCombi> hinted = Effect_MergeInduce.RunningCombi();
    Effect_MergeInduce.Kill();
    if (unit->IsMergeReady()) Effect_MergeGuide.Run(unit, hinted);
    // The drag counts as already standing on the unit's own cell, so small movements there start
    // nothing.
    _dragStayIndex = unit->Index;
    return true;
}

void MergeBoard::OnInput_Drag(MergeUnit* unit, Vec2 position) {
    const Vec2Int cell = _fieldGrid->GetGridIndexByWorldPos(position);
    // Staying inside one cell returns early, which lets the running merge timer count on. Entering
    // another cell stops that timer and may start a new one.
    if (!unit || cell == _dragStayIndex) return;
    _dragStayIndex = cell;
    CancelDragMerge();
    MergeUnit* hovered = GetUnit(cell.x, cell.y);
    if (hovered && hovered->IsMergeReady()) _dragMergeRoutine = StartCoroutine(IDragMerge(unit, hovered));
}

void MergeBoard::HoverOver(MergeUnit* unit, const MergeUnit* other) {
    // Pretending the drag last stood on the unit's own cell makes the other unit's cell count as
    // newly entered, even if it was hovered a moment ago.
    _dragStayIndex = unit->Index;
    OnInput_Drag(unit, other->GetRootPos());
}

void MergeBoard::OnInput_DragEnd(Vec2 position, MergeUnit* unit) {
    // Comes before the drop, so a hover timer cannot start a second merge afterwards.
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
    MergeUnit* occupant = GetUnit(cell.x, cell.y);
    // Tried before the swap, since two equal pieces would otherwise only trade places.
    if (TryMerge(occupant, unit)) return;

    const bool canMove = _fieldGrid->IsEnableIndex(cell) && cell != from && (!occupant || occupant->IsTouchReady());
    if (!canMove) return SlideTo(unit, from);
    // A unit dragged from (1, 2) onto an occupied (3, 2) sends the occupant to (1, 2) and takes
    // (3, 2) itself. With no occupant, the old cell is put to null and there is nothing to slide.
    SlideTo(occupant, from);
    SlideTo(unit, cell);
}

void MergeBoard::SlideTo(MergeUnit* unit, Vec2Int cell) {
    PutUnit(unit, cell.x, cell.y);
    if (unit) unit->Tween_Return();
}
