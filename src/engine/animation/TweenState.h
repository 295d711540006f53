#pragma once

#include "engine/animation/Tween.h"

// The timeline behind a Tween: one changing value, or a sequence of other timelines. Game code uses Tween.h.
class TweenState {
public:
    enum class Ending { Completed, Killed, Dropped };

    Life owner;
    double duration = 0;  // Of one loop.
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::function<std::function<void(float)>()> begin;
    std::vector<Action> onUpdate;
    std::vector<Action> onComplete;
    std::vector<Action> onKill;
    std::optional<TaskSource<>> ended;

    bool IsActive() const { return !_isEnded && owner.IsAlive(); }

    // Whether it is still its own master: neither ended nor a step of a sequence.
    bool IsScheduled() const { return !_isEnded && !_isStep; }

    void AddStep(const std::shared_ptr<TweenState>& step, bool joinsLast);
    void Advance(float seconds);
    void End(Ending ending);

private:
    struct Step {
        double start;
        std::shared_ptr<TweenState> state;
    };

    static constexpr double NOT_BEGUN = -1;

    double TotalTime() const;

    // Goes to a time, counted from before the delay. A sequence also takes its steps backwards.
    void Seek(double time);
    void Pose(double playTime);
    void SeekSteps(double time);
    void Run(std::vector<Action> callbacks) const;

    std::function<void(float)> _apply;
    std::vector<Step> _steps;
    double _lastAppended = 0;
    double _time = NOT_BEGUN;
    double _stepsTime = NOT_BEGUN;
    int _loop = 0;
    bool _isStep = false;
    bool _isEnded = false;
};
