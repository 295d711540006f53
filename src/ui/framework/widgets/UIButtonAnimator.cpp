#include "ui/framework/widgets/UIButtonAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Input.h"

REGISTER_COMPONENT(UIButtonAnimator, Button, Optional(animator))

void UIButtonAnimator::OnClickAnimation(bool isOn) {
    if (animator) animator->SetBool("Click", isOn);
    isClicked = isOn;
}

bool UIButtonAnimator::IsSelected() const {
    return Input::Selected() == GetNode();
}

void UIButtonAnimator::OnPointerClick(const PointerEvent& event) {
    if (!event.isPrimary) return;
    // Lit first, so that a tab bar that refuses the click has the last word.
    OnClickAnimation(true);
    Button::OnPointerClick(event);
}

// A press only previews the chosen look: if it ends in no click, the bar must not be left with two tabs lit.
void UIButtonAnimator::OnSelect() {
    if (!isClicked && animator) animator->SetBool("Click", true);
}

void UIButtonAnimator::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    OnDeselect();
}

void UIButtonAnimator::OnDeselect() {
    if (!isClicked) OnClickAnimation(false);
}

void UIButtonAnimator::OnFieldsSet() {
    if (!animator) animator = GetComponent<Animator>();
}
