#pragma once

#include "ui/framework/UIPopup.h"

// Asks whether to abandon the stage, which gives no reward and does not return the heart.
class UIPopup_GameClose : public UIPopup {
    COMPONENT(UIPopup_GameClose)

protected:
    void OnUIInit() override;

private:
    void OnClick_Confirm();

    Handle<UIButton> _confirmButton;
};
