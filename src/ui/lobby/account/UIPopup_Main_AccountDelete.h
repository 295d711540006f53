#pragma once

#include "engine/canvas/TextField.h"
#include "ui/framework/UIPopup.h"

// Deletes the account and the device's save, once the player has typed the confirmation word. The cloud's document
// stays.
class UIPopup_Main_AccountDelete : public UIPopup {
    COMPONENT(UIPopup_Main_AccountDelete)

    void OnUIInit() override;
    void OnUIOpen() override;

    void OnClick_Confirm();
    void OnClick_Cancel() { CloseUI(); }
    static void DeleteProcess();

    Handle<UIText> _wordText;
    Handle<TextField> _deleteInputField;
    Handle<UIButton> _confirmButton;
    Handle<UIButton> _cancelButton;
};
