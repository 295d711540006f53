/*
 * Turns a customer's moods into animation on a skeleton or, failing that, an animator; a figure
 * with neither just stays still. The setters for arrival, anger and completion act only when their
 * value changes, so callers may repeat them freely.
 */
#include "game/kitchen/customers/CustomerAsset.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"

namespace {

using SkeletonClip = CustomerSkeletonController::SkeletonClip;

// Stores the value, and says whether it is a new one.
bool Change(std::optional<bool>& mood, bool value) {
    // An empty optional equals neither true nor false, so the first value stored always counts as
    // new.
    return std::exchange(mood, value) != value;
}

}  // namespace

CustomerAsset::CustomerAsset(ResourceAsset* visual) : Visual(visual) {
    if (auto* skeleton = visual->Tr()->GetComponentInChildren<::Skeleton>(true)) {
        // A pooled figure has its controller from the last visit.
        Skeleton = visual->GetComponent<CustomerSkeletonController>();
        if (!Skeleton) Skeleton = visual->AddComponent<CustomerSkeletonController>();
        Skeleton->Init(skeleton);
        Type = AssetType::SkeletonAnim;
    } else if (auto* animator = visual->Tr()->GetComponentInChildren<Animator>(true)) {
        Anim = std::make_unique<AnimatorHandler>(animator);
        Type = AssetType::StateAnim;
    }
    // The order matters for a skeleton: SetIsComplete asks for Walk_Angry here, and SetIsArrived,
    // coming last, replaces it with Walk_Normal.
    SetIsAngry(false);
    SetIsComplete(false, false);
    SetIsArrived(false);
}

void CustomerAsset::SetIsArrived(bool isArrived) {
    if (!Change(_isArrived, isArrived)) return;
    if (Skeleton) Skeleton->PlayAnimationLoop(isArrived ? SkeletonClip::Idle_Normal : SkeletonClip::Walk_Normal);
    if (Anim && isArrived) Anim->SetTrigger(Visual, "Arrive");
}

void CustomerAsset::SetIsAngry(bool isAngry) {
    if (!Change(_isAngry, isAngry)) return;
    // A serve that calms the customer should not cut the delight at it short.
    if (Skeleton) Skeleton->PlayAnimationLoop(isAngry ? SkeletonClip::Idle_Angry : SkeletonClip::Idle_Normal, true);
    if (Anim) Anim->SetBool("IsAngry", isAngry);
}

// The outcome counts only in the call that changes isComplete, and only a skeleton shows it; an
// animator just learns that the visit is over.
void CustomerAsset::SetIsComplete(bool isComplete, bool isSuccess) {
    if (!Change(_isComplete, isComplete)) return;
    if (Skeleton) Skeleton->PlayAnimationLoop(isSuccess ? SkeletonClip::Walk_Happy : SkeletonClip::Walk_Angry);
    if (Anim) Anim->SetBool("IsComplete", isComplete);
}

// This is no lasting mood, so it plays again for each serve.
void CustomerAsset::PlayHappyAnim() {
    if (Skeleton) Skeleton->PlayAnimationOneShot(SkeletonClip::Idle_Happy);
    if (Anim) Anim->SetTrigger(Visual, "Get_Unit");
}
