#pragma once

#include "engine/canvas/Button.h"

class Animator;

// A tab: a button that drives its animator's flag "Click". A tab bar listens to `Clicked`, and then calls
// OnClickAnimation on every tab.
class UIButtonAnimator : public Button {
    COMPONENT(UIButtonAnimator)

public:
    void OnClickAnimation(bool isOn);
    bool IsSelected() const;
    Animator* GetAnimator() const { return animator; }

    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnFieldsSet() override;

private:
    Handle<Animator> animator;
    bool isClicked = false;
};
