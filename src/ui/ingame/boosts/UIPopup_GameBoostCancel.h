#pragma once

#include "ui/framework/UIPopup.h"

// Asks whether to stop the mass-production boost that is running. Open parameters: "CancelAction" (Action) and "Icon"
// (the name of a common icon).
class UIPopup_GameBoostCancel : public UIPopup {
    COMPONENT(UIPopup_GameBoostCancel)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void OnClick_Stay();
    void OnClick_Cancel();

    Handle<UIText> _titleText;
    Handle<UIText> _contentText;
    Handle<UIButton> _stayButton;
    Handle<UIButton> _cancelButton;
    Handle<Image> _icon;

    Action _cancelAction;
};
