/*
 * Keeps the wanted loop apart from what is on the track. A one-shot plays over the loop while a
 * coroutine waits for its end, then starts whatever loop is wanted by that time.
 */
#include "game/kitchen/customers/CustomerSkeletonController.h"

#include "engine/animation/Skeleton.h"

REGISTER_COMPONENT(CustomerSkeletonController, Component)

void CustomerSkeletonController::Init(Skeleton* skeleton) {
    _skeleton = skeleton;
    ClearAnimations();
}

bool CustomerSkeletonController::IsSet() const {
    return _skeleton != nullptr;
}

bool CustomerSkeletonController::Contains(SkeletonClip clip) const {
    return _skeleton && _skeleton->HasClip(EnumName(clip));
}

void CustomerSkeletonController::PlayAnimationLoop(SkeletonClip clip, bool playAfterCurrent) {
    if (!Contains(clip) || _currentLoop == clip) return;
    _currentLoop = clip;
    // Recording the loop is enough here, since ResumeLoopAfterOneShot reads _currentLoop when the
    // one-shot ends.
    if (playAfterCurrent && _currentOneShot.IsRunning()) return;
    _currentOneShot.Stop();
    _skeleton->Play(EnumName(clip), true);
}

void CustomerSkeletonController::PlayAnimationOneShot(SkeletonClip clip) {
    if (!Contains(clip)) return;
    _currentOneShot.Stop();
    _skeleton->Play(EnumName(clip), false);
    _currentOneShot = StartCoroutine(ResumeLoopAfterOneShot());
}

Routine CustomerSkeletonController::ResumeLoopAfterOneShot() {
    co_await Until([this] { return _skeleton->IsComplete(); });
    if (_currentLoop) _skeleton->Play(EnumName(*_currentLoop), true);
}

void CustomerSkeletonController::ClearAnimations() {
    _currentOneShot.Stop();
    _currentLoop.reset();
    if (_skeleton) _skeleton->ClearTrack();
}

bool CustomerSkeletonController::SetSkin(std::string_view name) {
    if (!_skeleton || !_skeleton->HasSkin(name)) return false;
    // Also forgets the current loop; otherwise a figure already in Idle_Normal would have the
    // request below ignored as a repeat and stay in the setup pose.
    ClearAnimations();
    _skeleton->SetSkin(name);
    _skeleton->SetToSetupPose();
    PlayAnimationLoop(SkeletonClip::Idle_Normal);
    return true;
}
