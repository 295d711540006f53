/*
 * Runs step functions as coroutines and hands out a shared handle to each. The kill event of a
 * handle leads back to StopGameRoutine, which unlists the routine and stops its task.
 */
#include "game/stage/GameRoutineHandler.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

GameCoroutinePtr GameRoutineHandler::StartGameRoutine(Component* host, GameRoutineDelegate step) {
    auto routine = std::make_shared<GameCoroutine>();
    routine->_killEvent = Bind(this, [this](GameCoroutine* killed) { StopGameRoutine(killed); });
    if (host) routine->_steps = host->StartCoroutine(Run(routine, std::move(step)));
    routine->Play();

    // A routine that ends with its host cannot unlist itself.
    _gameRoutineList.push_back(routine);
    // Also drops the new routine if its first step already finished it.
    std::erase_if(_gameRoutineList, [](const GameCoroutinePtr& listed) { return !listed->IsRunning(); });
    return routine;
}

void GameRoutineHandler::StopGameRoutine(GameCoroutine* routine) {
    if (!routine) return;
    // Stopping may free the step that holds the last handle.
    const Task<> steps = routine->_steps;
    std::erase_if(_gameRoutineList, [routine](const GameCoroutinePtr& listed) { return listed.get() == routine; });
    steps.Stop();
}

void GameRoutineHandler::StopAllGameRoutine() {
    // The list is emptied before the loop, so a stop that changes it cannot disturb the iteration.
    for (const GameCoroutinePtr& routine : std::exchange(_gameRoutineList, {})) routine->_steps.Stop();
}

Routine GameRoutineHandler::Run(GameCoroutinePtr routine, GameRoutineDelegate step) {
    while (!step(routine->ElapsedTime)) {
        // Time is added once per step and not in the inner wait, so a held timer resumes where it
        // stood.
        routine->ElapsedTime += Time::Delta();
        do {
            co_await NextFrame();
        } while (!routine->IsPlaying() || IsStopByUI || !_isStageRunning());
    }
    routine->OnComplete();
}
