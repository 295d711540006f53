#pragma once

#include <map>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

// What leads into an animator's state: "Name" (a trigger, or a bool that is true), "!Name" or "Name=10".
struct AnimatorCondition {
    enum class Kind { Never, Set, Unset, Equals };

    Kind kind = Kind::Never;
    std::string parameter;
    int number = 0;

    bool operator==(const AnimatorCondition&) const = default;
};

bool ParseField(std::string_view text, AnimatorCondition& condition);

// A state machine of clips, steered by named parameters; docs/prefabs.md shows how one is written. Whenever it is shown
// it starts afresh in its first state. Parameters take effect in the next frame, before that frame's coroutines, and
// those that no state asks for are ignored.
class Animator : public Component {
    COMPONENT(Animator)

public:
    // A trigger waits until a state takes it. On a hidden animator it lapses with the frame.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // These hold while it is hidden.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // Empty and 0 while the layer has no state.
    std::string_view CurrentStateName(int layer = 0) const;
    float CurrentStateLength(int layer = 0) const;

    // As if it had been hidden and shown again.
    void Restart();

    // Shows at once the end of each layer's state, and goes on from there. A looping state plays on where it is.
    void Finish();

    // A disabled animator leaves its nodes as they are.
    bool IsEnabled() const { return _animates; }
    void SetEnabled(bool enabled);

    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    void Check(std::vector<std::string>& problems) const override;

protected:
    void OnFieldsSet() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State : Clip {
        AnimatorCondition when;
        std::vector<std::string> from;
        std::string next;
        int layer = 0;

        // A bool or a number leads here once each time it comes true, so that it does not undo `next` or a trigger.
        bool isConditionSpent = false;

        FIELDS(name, length, loop, tracks, when, from, next, layer);
    };

    struct Layer {
        State* state = nullptr;
        float time = 0;
        bool isSettled = false;  // The last pose is written, and the nodes are free for tweens.
    };

    void OnUpdate() override;
    void Start();
    void FollowParameters();
    bool Holds(const AnimatorCondition& condition) const;
    void Enter(State& state);
    void Advance(float seconds);
    const State* CurrentState(int layer) const;

    std::vector<State> _states;
    bool _animates = true;
    bool _unscaledTime = false;

    bool _isRunning = false;
    std::map<int, Layer> _layers;
    std::map<std::string, int64_t, std::less<>> _triggers;  // With the frame that each was set in.
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, int, std::less<>> _integers;
};
