/*
 * Runs two things side by side: a coroutine that slides and merges pair after pair, and a
 * countdown on the game clock that ends it. The units being slid are kept in members, so that a
 * stop in the middle of a slide can still release them.
 */
#include "game/board/MBFunc_AutoMerge.h"

#include "engine/core/Time.h"
#include "game/board/MergeBoard.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"

void MBFunc_AutoMerge::RunAutoMerge(float runTime, std::function<void(float)> onProcess, Action onComplete) {
    StopAutoMerge();
    if (runTime <= 0) return Invoke(onComplete);

    _processRoutine = _board.StartCoroutine(MergePairs());
    _countdown = GameScene::Inst->Routine->StartGameRoutine(&_board, [=, this](float& elapsed) {
        if (elapsed < runTime) {
            Invoke(onProcess, runTime - elapsed);
            return false;
        }
        // Cleared first, so that StopAutoMerge does not kill the countdown that is calling it.
        _countdown = nullptr;
        StopAutoMerge();
        Invoke(onComplete);
        return true;
    });
}

void MBFunc_AutoMerge::StopAutoMerge() {
    if (const auto countdown = std::exchange(_countdown, nullptr)) countdown->Kill();
    // The coroutine stops before the units are released, so it cannot go on dragging them.
    std::exchange(_processRoutine, {}).Stop();
    DragCancel();
}

// The idle hint already knows how to wait for a calm board and pick its best pair.
Routine MBFunc_AutoMerge::MergePairs() {
    MBEffect_MergeInduce& hint = _board.Effect_MergeInduce;
    while (true) {
        hint.Run(true);
        // A copy, because Kill empties the hint's own pair.
        if (const std::optional<MergableCombi> pair = hint.RunningCombi()) {
            hint.Kill();
            co_await Slide(pair->UnitA, pair->UnitB);
        }
        co_await NextFrame();
    }
}

Routine MBFunc_AutoMerge::Slide(MergeUnitRef unit, MergeUnitRef target) {
    if (!unit || !target) co_return;
    _holdingUnit = unit;
    _targetUnit = target;
    const float duration = Distance(unit->GetRootPos(), target->GetRootPos()) / MergeSpeed();
    DragStart();

    // Either may be served, collected or cooked on the way.
    for (float elapsed = 0; elapsed < duration && unit && target; co_await NextFrame()) {
        // The frame passes without adding to the elapsed time, so a paused slide resumes where it
        // stood.
        if (GameScene::Inst->GameState() != E_GameState::RUN) continue;
        Drag(Lerp(unit->GetRootPos(), target->GetRootPos(), elapsed / duration));
        elapsed += Time::Delta();
    }

    // Sets the target from Locked back to Wait before the merge is tried.
    DragEnd();
    if (!_board.TryMerge(target, unit) && unit) unit->Tween_Return();
}

void MBFunc_AutoMerge::DragStart() {
    _holdingUnit->Input_OnDragStart(false);
    _targetUnit->SetUnitState(MergeUnit::E_UnitState::Locked);
}

void MBFunc_AutoMerge::Drag(Vec2 position) {
    _holdingUnit->Input_OnDrag(position);
}

void MBFunc_AutoMerge::DragEnd() {
    if (MergeUnit* unit = std::exchange(_holdingUnit, nullptr)) unit->Input_OnDragEnd();
    if (MergeUnit* target = std::exchange(_targetUnit, nullptr)) target->SetUnitState(MergeUnit::E_UnitState::Wait);
}

void MBFunc_AutoMerge::DragCancel() {
    // Taking the unit out here leaves DragEnd only the target to release, so the unit is not ended
    // as well as cancelled.
    if (MergeUnit* unit = std::exchange(_holdingUnit, nullptr)) unit->Input_OnDragCancel();
    DragEnd();
}
