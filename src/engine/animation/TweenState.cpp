#include "engine/animation/TweenState.h"

#include <limits>

namespace {

// Sums of frame times that should meet an end exactly fall a hair short of it.
constexpr double TOLERANCE = 1e-6;

}  // namespace

double TweenState::TotalTime() const {
    return loops == Tween::ENDLESS ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::AddStep(const std::shared_ptr<TweenState>& step, bool joinsLast) {
    if (!joinsLast) _lastAppended = duration;
    step->_isStep = true;
    _steps.push_back({_lastAppended, step});
    duration = std::max(duration, _lastAppended + step->TotalTime());
}

void TweenState::Advance(float seconds) {
    if (!owner.IsAlive()) return End(Ending::Dropped);
    try {
        Seek(std::max(_time, 0.0) + seconds);
    } catch (...) {
        LogException(std::current_exception());
        End(Ending::Dropped);
    }
    if (_time >= TotalTime()) End(Ending::Completed);
}

void TweenState::End(Ending ending) {
    if (std::exchange(_isEnded, true)) return;
    if (!owner.IsAlive()) ending = Ending::Dropped;

    // Callbacks often hold a handle to their own tween, so letting go of them is what frees it.
    begin = nullptr;
    _apply = nullptr;
    onUpdate.clear();
    const auto completions = std::exchange(onComplete, {});
    const auto kills = std::exchange(onKill, {});
    for (const Step& step : std::exchange(_steps, {})) step.state->End(ending);

    // A step has had its completion at its own end.
    if (ending == Ending::Completed && !_isStep) Run(completions);
    if (ending != Ending::Dropped) Run(kills);
    if (!ended) return;
    if (ending == Ending::Dropped) return ended->GetTask().Stop();
    ended->Complete();
}

void TweenState::Seek(double time) {
    const double total = TotalTime();
    if (time + TOLERANCE >= total) time = total;
    if (time == _time) return;
    const bool hadBegun = std::exchange(_time, time) >= delay;
    if (time < delay && !hadBegun) return;
    if (!owner.IsAlive()) return End(Ending::Dropped);

    Pose(time - delay);
    if (!_isEnded) Run(onUpdate);
    if (!_isEnded && _isStep && time == total) Run(onComplete);
}

void TweenState::Pose(double playTime) {
    int loop = 0;
    double within = duration;
    if (playTime < 0) {
        within = NOT_BEGUN;
    } else if (_time >= TotalTime()) {
        loop = loops - 1;
    } else if (duration > 0) {
        loop = static_cast<int>(playTime / duration);
        within = loop == 0 ? playTime : std::max(playTime - loop * duration, 0.0);
    }
    const auto runsBack = [this](int index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
    if (runsBack(loop)) within = duration - within;
    const float progress =
        Eased(ease, duration > 0 ? static_cast<float>(within / duration) : within == 0 && !runsBack(loop));

    if (begin) _apply = std::exchange(begin, nullptr)();
    if (_apply) return Invoke(_apply, progress);

    // However long the frame, every loop of a sequence is played out, so that no callback is skipped.
    for (_loop = std::min(_loop, loop); _loop < loop && !_isEnded; ++_loop) {
        SeekSteps(runsBack(_loop) ? 0 : duration);
        if (loopType == LoopType::Restart) SeekSteps(NOT_BEGUN);
    }
    SeekSteps(ease == Ease::Linear || within < 0 || std::isinf(duration) ? within : progress * duration);
}

void TweenState::SeekSteps(double time) {
    const bool isBackwards = time < std::exchange(_stepsTime, time);
    // By index and by copy: a callback may kill the sequence, which empties the list.
    for (size_t i = 0; i < _steps.size(); ++i) {
        const Step step = _steps[isBackwards ? _steps.size() - 1 - i : i];
        step.state->Seek(time - step.start);
        if (step.state->_isEnded || !owner.IsAlive()) return End(Ending::Dropped);
    }
}

void TweenState::Run(std::vector<Action> callbacks) const {
    for (const Action& callback : callbacks) {
        if (owner.IsAlive()) Guarded(callback);
    }
}
