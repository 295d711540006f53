/*
 * Plays a state's clip and, if that clip is to end, starts a coroutine on the host that waits for
 * the end. The coroutine then plays the next state through the same method. Init has to come
 * first.
 */
#include "app/AnimationHandler.h"

#include "engine/animation/ClipPlayer.h"

void AnimationHandler::Init(Component* host, ClipPlayer* player, std::map<int, StateInfo> states) {
    _behaviour = host;
    _animation = player;
    _animDictionary = std::move(states);
}

void AnimationHandler::PlayAnimation(int index) {
    const auto found = _animDictionary.find(index);
    if (!_behaviour || !_animation || found == _animDictionary.end()) return;
    const StateInfo& state = found->second;
    if (!_animation->Play(state.ClipName)) return;

    _currentState = index;
    // Only now that the new clip plays, so a failed request leaves the running chain alone.
    _animationRoutine.Stop();
    const bool isLooping = _animation->IsLooping(state.ClipName);
    if (!isLooping || state.IsLoopEndTime)
        _animationRoutine = _behaviour->StartCoroutine(PlayNextAfter(state, isLooping));
}

Routine AnimationHandler::PlayNextAfter(StateInfo state, bool isLooping) {
    if (isLooping) {
        co_await Seconds(state.LoopEndTime);
    } else {
        co_await NextFrame();
        co_await Until([this] { return !_animation || !_animation->IsPlaying(); });
    }
    // Lets go of this very coroutine, because PlayAnimation stops whatever the field holds.
    _animationRoutine = {};
    PlayAnimation(state.NextStateIndex);
}
