/*
 * Keeps the list of running tweens and the handles that shape, stop and await them. Start puts a
 * state on the list, the setters change it through the shared pointer, and StepAll advances it
 * once a frame until it ends or becomes a step of a sequence. From then on the sequence moves it,
 * and it leaves the list at the end of that StepAll. Callbacks may start or kill tweens at almost
 * any point, so the loops here work on copies of the list.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"
#include "engine/core/Time.h"

namespace {

std::vector<std::shared_ptr<TweenState>>& Running() {
    // Never freed, so the list outlasts other static objects that may still use it at exit.
    static auto* running = new std::vector<std::shared_ptr<TweenState>>;
    return *running;
}

std::shared_ptr<TweenState> MakeState(Life owner, float seconds) {
    auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    state->duration = seconds > 0 ? seconds : 0;
    return state;
}

}  // namespace

Tween Tween::Start(const Object* owner, float seconds, std::function<std::function<void(float)>()> begin) {
    if (!owner) return {};
    // Listed at once, even with a duration of 0, so a tween that nobody keeps a handle to still
    // plays.
    const auto state = Running().emplace_back(MakeState(owner->GetLife(), seconds));
    state->begin = std::move(begin);
    state->ease = Ease::OutQuad;
    return Tween(state);
}

Tween Tween::Sequence(const Object* owner) {
    // Without a begin there is no value to apply, so the state plays its steps instead. The
    // duration starts at 0 and grows with each step added.
    return Start(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tween::Append(Tween step) const {
    // An ended step, or one that already belongs to a sequence, is ignored, so no state is moved
    // by two sequences.
    if (IsActive() && step._state && step._state->IsScheduled()) _state->AddStep(step._state, false);
    return *this;
}

Tween Tween::Join(Tween step) const {
    if (IsActive() && step._state && step._state->IsScheduled()) _state->AddStep(step._state, true);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // Not put on the running list: only the sequence moves it. It has no target, so its life is
    // endless and cannot end the sequence early.
    return Append(Tween(MakeState(Life::Endless(), seconds)));
}

Tween Tween::AppendCallback(Action callback) const {
    // A step of no length, whose completion runs when the sequence reaches its start.
    return Append(Tween(MakeState(Life::Endless(), 0)).OnComplete(std::move(callback)));
}

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) _state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) _state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (IsActive()) {
        // Any negative count means endless, and 0 is raised to a single play.
        _state->loops = count < 0 ? ENDLESS : std::max(count, 1);
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (IsActive() && callback) _state->onUpdate.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (IsActive() && callback) _state->onComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnKill(Action callback) const {
    if (IsActive() && callback) _state->onKill.push_back(std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Kill() const {
    // A copy, because a callback may clear or destroy this handle.
    if (const auto state = _state; state && state->IsScheduled()) state->End(TweenState::Ending::Killed);
}

void Tween::KillAll(const Object* target) {
    if (!target) return;
    // Tweens that the kill callbacks start are spared.
    std::vector<Tween> doomed;
    for (const auto& state : Running()) {
        // May also collect a tween that became a step this frame and is still listed, but Kill
        // passes over steps.
        if (state->owner == target->GetLife()) doomed.push_back(Tween(state));
    }
    for (const Tween& tween : doomed) tween.Kill();
}

Task<> Tween::Ended() const {
    if (!IsActive()) return {};
    // The source is made on the first wait and shared by later ones.
    if (!_state->ended) _state->ended.emplace();
    return _state->ended->GetTask();
}

void Tween::StepAll() {
    // Tweens that callbacks start get their first step in the next frame.
    for (const auto states = Running(); const auto& state : states) {
        // Checked again for each state, as an earlier one's callbacks may have ended it or made it
        // a step.
        if (state->IsScheduled()) state->Advance(Time::Delta());
    }
    std::erase_if(Running(), [](const auto& state) { return !state->IsScheduled(); });
}

void Tween::DropAll() {
    // Ending a state frees its callbacks and stops tasks that wait for it, which may start new
    // tweens, so this repeats until none are left.
    while (!Running().empty()) {
        for (const auto& state : std::exchange(Running(), {})) state->End(TweenState::Ending::Dropped);
    }
}

size_t Tween::RunningCount() {
    return std::ranges::count_if(Running(), [](const auto& state) { return state->IsScheduled(); });
}
