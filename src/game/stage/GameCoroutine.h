#pragma once

#include <functional>
#include <memory>

#include "engine/core/Task.h"

// One timer on the game clock. Its handle may outlive the timer, its host and the clock: every call is then harmless.
class GameCoroutine {
public:
    // It never steps again. Allowed from inside its own step.
    void Kill();

    void Pause() { _isPlaying = false; }
    void Play() { _isPlaying = true; }
    void Reset() { ElapsedTime = 0; }
    void OnComplete() { _isComplete = true; }

    bool IsPlaying() const { return _isPlaying; }
    // Its step said that it is finished; one that was killed is not complete.
    bool IsComplete() const { return _isComplete; }
    // It has neither finished, nor been stopped, nor lost its host.
    bool IsRunning() const { return _steps.IsRunning(); }

    // The seconds of game time that it has lived through.
    float ElapsedTime = 0;

private:
    friend class GameRoutineHandler;

    std::function<void(GameCoroutine*)> _killEvent;
    Task<> _steps;
    bool _isPlaying = false;
    bool _isComplete = false;
};

using GameCoroutinePtr = std::shared_ptr<GameCoroutine>;
