#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "game/board/MergeUnitRef.h"

class GameCoroutine;
class MergeBoard;

// Merges the board by itself for a limited time, sliding one unit of the best pair onto the other, pair after pair.
class MBFunc_AutoMerge : public Object {
public:
    // `mergeSpeed` is in world units a second.
    MBFunc_AutoMerge(MergeBoard& board, float mergeSpeed) : _board(board), _mergeSpeed(mergeSpeed) {}

    // Replaces any earlier run. `runTime` is on the game clock; `onProcess` gets the seconds left at every step.
    void RunAutoMerge(float runTime, std::function<void(float)> onProcess, Action onComplete);

    // Ends the run without its completion, and sends a sliding unit home.
    void StopAutoMerge();

    bool IsRunning() const { return _processRoutine.IsRunning(); }
    float MergeSpeed() const { return _mergeSpeed > 0 ? _mergeSpeed : 1; }

private:
    Routine MergePairs();
    Routine Slide(MergeUnitRef unit, MergeUnitRef target);

    void DragStart();
    void Drag(Vec2 position);
    void DragEnd();
    void DragCancel();

    MergeBoard& _board;
    float _mergeSpeed;
    Task<> _processRoutine;
    std::shared_ptr<GameCoroutine> _countdown;
    MergeUnitRef _holdingUnit;
    MergeUnitRef _targetUnit;
};
