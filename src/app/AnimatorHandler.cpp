/*
 * Passes triggers and flags to an animator, and calls back after the current state's length has
 * gone by. A coroutine on the host does the waiting. Starting another wait, or finishing, stops
 * it.
 */
#include "app/AnimatorHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

AnimatorHandler::AnimatorHandler(Animator* animator) : _animator(animator) {}

void AnimatorHandler::ListFields(FieldList& fields) {
    ADD_FIELDS(fields, Optional(_animator));
}

void AnimatorHandler::SetAnimator(Animator* animator) {
    _animator = animator;
}

void AnimatorHandler::SetTrigger(Component* host, std::string_view trigger, Action onComplete) {
    if (!_animator || !host) return Invoke(std::move(onComplete));
    // An empty trigger fires nothing, but the callback still waits for the current state.
    if (!trigger.empty()) _animator->SetTrigger(trigger);
    SetAnimCompleteAction(host, std::move(onComplete));
}

void AnimatorHandler::SetAnimCompleteAction(Component* host, Action onComplete) {
    _completion.Stop();
    _completion = host->StartCoroutine(CompleteAfterState(std::move(onComplete)));
}

void AnimatorHandler::Finish() {
    _completion.Stop();
    _completion = {};
    if (_animator) _animator->Finish();
}

void AnimatorHandler::SetBool(std::string_view name, bool value) {
    if (_animator && !name.empty()) _animator->SetBool(name, value);
}

Routine AnimatorHandler::CompleteAfterState(Action onComplete) {
    // A trigger's state is current only in the next frame.
    co_await NextFrame();
    const float duration = _animator ? _animator->CurrentStateLength() : 0;
    // Ends on a whole frame: 0.25 s at 0.1 s a frame takes three.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // Cleared before the callback, which may store a new wait here.
    _completion = {};
    Invoke(onComplete);
}
