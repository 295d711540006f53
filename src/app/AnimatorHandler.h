#pragma once

#include "engine/scene/Component.h"

class Animator;

// Fires an animator's triggers and calls back once the state that was entered has played for its length. Only one
// completion waits at a time: one that is replaced, or whose host is hidden, is never called. As a field of a component
// it is set by `name.animator`, which a prefab may leave out.
class AnimatorHandler : public Object {
public:
    AnimatorHandler() = default;
    explicit AnimatorHandler(Animator* animator);

    Animator* GetAnimator() const { return _animator; }
    void SetAnimator(Animator* animator);

    // Without an animator or a host it completes at once.
    void SetTrigger(Component* host, std::string_view trigger, Action onComplete = nullptr);
    void SetAnimCompleteAction(Component* host, Action onComplete);
    void SetBool(std::string_view name, bool value);

    // Shows the end of the animator's state at once, and drops the completion that waits, without calling it.
    void Finish();

    void ListFields(FieldList& fields);

private:
    Routine CompleteAfterState(Action onComplete);

    Handle<Animator> _animator;
    Task<> _completion;
};
