#pragma once

#include "ui/framework/UIPopup.h"

// The lobby's answer to the back key: quit the game, or stay.
class UIPopup_AndroidGameOut : public UIPopup {
    COMPONENT(UIPopup_AndroidGameOut)

    void OnUIInit() override;

    Handle<UIButton> _quitButton;
    Handle<UIButton> _continueButton;
};
