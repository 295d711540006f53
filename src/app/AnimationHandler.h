#pragma once

#include <map>

#include "engine/scene/Component.h"

class ClipPlayer;

// Chains the clips of a player into a small state machine in which every state names the next.
class AnimationHandler : public Object {
public:
    struct StateInfo {
        std::string ClipName;
        int NextStateIndex = -1;     // One that has no state ends the chain.
        bool IsLoopEndTime = false;  // Whether a looping clip ends, after LoopEndTime seconds.
        float LoopEndTime = 0;
    };

    void Init(Component* host, ClipPlayer* player, std::map<int, StateInfo> states);

    // Changes nothing if the state or its clip is missing.
    void PlayAnimation(int index);
    int CurrentState() const { return _currentState; }

private:
    Routine PlayNextAfter(StateInfo state, bool isLooping);

    Handle<Component> _behaviour;
    Handle<ClipPlayer> _animation;
    std::map<int, StateInfo> _animDictionary;
    int _currentState = -1;
    Task<> _animationRoutine;
};
