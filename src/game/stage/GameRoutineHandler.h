#pragma once

#include <vector>

#include "game/stage/GameCoroutine.h"

class Component;

// The game clock, on which every timer of a stage runs: cooking, patience, walks, the combo window, the mission's
// time. It steps each of them once a frame, and holds them all while the stage is not running or a screen stops the
// game. Tweens and plain routines go on meanwhile.
class GameRoutineHandler : public Object {
public:
    // One step. It may rewrite its elapsed time, to which the frame's time is added afterwards; true ends it.
    using GameRoutineDelegate = std::function<bool(float& elapsed)>;

    explicit GameRoutineHandler(std::function<bool()> isStageRunning) : _isStageRunning(std::move(isStageRunning)) {}

    // The first step runs inside this call, even while the clock is held. The timer ends when `host` is hidden.
    GameCoroutinePtr StartGameRoutine(Component* host, GameRoutineDelegate step);
    void StopGameRoutine(GameCoroutine* routine);
    void StopAllGameRoutine();

    // Kept by the UI manager.
    bool IsStopByUI = false;

private:
    Routine Run(GameCoroutinePtr routine, GameRoutineDelegate step);

    std::function<bool()> _isStageRunning;
    std::vector<GameCoroutinePtr> _gameRoutineList;
};
