/*
 * Plays clips in layers, each layer a small state machine. Every update, FollowParameters picks at
 * most one state per layer from the triggers, bools and integers, Enter swaps it in at time zero,
 * and Advance moves the time on, follows `next` at a clip's end and writes the pose. Start and
 * Finish end in the same Advance, with zero seconds. The layers hold pointers into _states, so
 * that vector must not change while a state is entered.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"

bool ParseField(std::string_view text, AnimatorCondition& condition) {
    using enum AnimatorCondition::Kind;
    condition = {};
    if (text.empty()) return true;
    if (const size_t equals = text.find('='); equals != std::string_view::npos) {
        condition = {Equals, std::string(text.substr(0, equals))};
        if (!ParseField(text.substr(equals + 1), condition.number)) return false;
    } else if (text.starts_with('!')) {
        condition = {Unset, std::string(text.substr(1))};
    } else {
        condition = {Set, std::string(text)};
    }
    // Turns away "=10" and "!" for their empty names, and "!!A" or "A, B" for the characters left
    // in theirs.
    return !condition.parameter.empty() && condition.parameter.find_first_of(" ,!") == std::string::npos;
}

REGISTER_COMPONENT(Animator, Component, _states, _animates, _unscaledTime)

void Animator::SetTrigger(std::string_view name) {
    // The frame number lets OnEnable tell a trigger set just before showing from a stale one.
    _triggers[std::string(name)] = Time::Frame();
}

void Animator::ResetTrigger(std::string_view name) {
    _triggers.erase(std::string(name));
}

void Animator::SetBool(std::string_view name, bool value) {
    _bools[std::string(name)] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    _integers[std::string(name)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = _integers.find(name);
    return found == _integers.end() ? 0 : found->second;
}

std::string_view Animator::CurrentStateName(int layer) const {
    const State* state = CurrentState(layer);
    return state ? state->name : std::string_view();
}

float Animator::CurrentStateLength(int layer) const {
    const State* state = CurrentState(layer);
    return state ? state->length : 0;
}

const Animator::State* Animator::CurrentState(int layer) const {
    const auto found = _layers.find(layer);
    return found == _layers.end() ? nullptr : found->second.state;
}

void Animator::Restart() {
    OnDisable();
    if (IsActiveInTree()) OnEnable();
}

void Animator::Finish() {
    if (!_isRunning) return;
    for (auto& [index, layer] : _layers) {
        // Time only moves forward: 0.5 of a 2 second clip becomes 2, while a time already past the
        // end stays. Advance then follows `next` or writes the end pose.
        if (layer.state && !layer.state->loop) layer.time = std::max(layer.time, layer.state->length);
    }
    Advance(0);
}

void Animator::SetEnabled(bool enabled) {
    _animates = enabled;
    // Start returns at once if the animator was already running, so enabling it again resumes each
    // layer where it stood.
    if (_animates && IsActiveInTree()) Start();
}

void Animator::Check(std::vector<std::string>& problems) const {
    for (const State& state : _states) {
        state.Check(*GetNode(), problems);
        std::vector<std::string> named = state.from;
        if (!state.next.empty()) named.push_back(state.next);
        for (const std::string& name : named) {
            if (std::ranges::none_of(
                    _states, [&](const State& other) { return other.name == name && other.layer == state.layer; })) {
                problems.push_back(fmt::format("the layer of {} has no state {}", state.name, name));
            }
        }
    }
}

void Animator::OnFieldsSet() {
    for (State& state : _states) {
        state.Prepare(*GetNode());
        // The bare index creates the layer's entry. Start relies on each entry having at least one
        // state, as it dereferences its search unchecked.
        _layers[state.layer];
    }
}

void Animator::OnEnable() {
    std::erase_if(_triggers, [](const auto& trigger) { return trigger.second != Time::Frame(); });
    if (_animates) Start();
}

void Animator::OnDisable() {
    _triggers.clear();
    _isRunning = false;
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        // The entry is emptied before Release runs, but stays in the map for the next Start.
        if (State* state = std::exchange(layer->second, {}).state) state->Release();
    }
}

void Animator::OnUpdate() {
    if (!_animates) return;
    FollowParameters();
    Advance(_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void Animator::Start() {
    if (std::exchange(_isRunning, true)) return;
    for (State& state : _states) state.isConditionSpent = false;
    for (const auto& [index, layer] : _layers) {
        State& first = *std::ranges::find(_states, index, &State::layer);
        // Layer 0 enters its first state whatever the condition. Any other layer does so only if
        // that state has none, and otherwise stays empty until a parameter leads in.
        if (index != 0 && first.when.kind != AnimatorCondition::Kind::Never) continue;
        // Already spent, or a bool that holds would enter the same state a second time in
        // FollowParameters below.
        first.isConditionSpent = true;
        Enter(first);
    }
    // What was set while it was hidden shows from the first frame.
    FollowParameters();
    Advance(0);
}

void Animator::FollowParameters() {
    std::vector<State*> entering;
    for (State& state : _states) {
        const bool holds = Holds(state.when);
        // A failed condition is armed again. With "Name=10", the value 10 leads in once, staying
        // at 10 does nothing, and a frame at 9 makes the next 10 count.
        if (!holds) state.isConditionSpent = false;
        const bool isTriggered =
            state.when.kind == AnimatorCondition::Kind::Set && _triggers.contains(state.when.parameter);
        if (!isTriggered && (!holds || state.isConditionSpent)) continue;
        // An empty `from` admits any current state. This comes after the re-arming, which must
        // happen even for states that cannot be entered now.
        if (!state.from.empty() && std::ranges::count(state.from, CurrentStateName(state.layer)) == 0) continue;
        // If several states of a layer qualify, the one listed first wins.
        if (std::ranges::count(entering, state.layer, &State::layer) == 0) entering.push_back(&state);
    }
    // Only now, so that one trigger can move several layers.
    for (State* state : entering) {
        ResetTrigger(state->when.parameter);
        for (State& alike : _states) {
            // States of the layer that share the condition are spent together. Otherwise two
            // states leading to each other on one bool would swap every frame while it stays true.
            if (alike.layer == state->layer && alike.when == state->when) alike.isConditionSpent = Holds(alike.when);
        }
        Enter(*state);
    }
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    using enum AnimatorCondition::Kind;
    // A parameter that was never set reads as 0 or false, so "Name=0" and "!Name" hold from the
    // start.
    if (condition.kind == Equals) return GetInteger(condition.parameter) == condition.number;
    return condition.kind != Never && GetBool(condition.parameter) == (condition.kind == Set);
}

void Animator::Enter(State& state) {
    // The new layer value starts at time 0 and unsettled, even when a state is entered again from
    // itself. The state left behind is told its successor.
    if (State* left = std::exchange(_layers[state.layer], {&state}).state) left->Release(&state);
}

void Animator::Advance(float seconds) {
    for (auto& [index, layer] : _layers) {
        if (!layer.state || layer.isSettled) continue;
        layer.time += seconds;
        if (layer.state->IsOver(layer.time) && !layer.state->next.empty()) {
            const auto next = std::ranges::find_if(
                _states, [&](const State& state) { return state.name == layer.state->next && state.layer == index; });
            // Enter resets this same layer entry, so any overshoot is dropped: the next clip
            // starts at 0, not at 0.1.
            if (next != _states.end()) Enter(*next);
        }
        if (!layer.state) continue;
        // Decided before the pose is written, so the final pose is still applied in this pass and
        // later passes skip the layer until Enter resets it.
        layer.isSettled = layer.state->IsOver(layer.time);
        layer.state->Apply(layer.time);
    }
}
