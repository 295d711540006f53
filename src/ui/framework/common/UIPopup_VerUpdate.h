#pragma once

#include "ui/framework/UIPopup.h"

// Tells the player that this version can no longer be played, and leads to the store page. It cannot be closed.
class UIPopup_VerUpdate : public UIPopup {
    COMPONENT(UIPopup_VerUpdate)

    void OnUIInit() override;

    Handle<UIButton> _updateButton;
};
