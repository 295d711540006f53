#pragma once

#include "ui/framework/UIPopup.h"

// The signed-in player's page: the user id, saving to and loading from the cloud, signing out and deletion.
class UIPopup_Main_Account : public UIPopup {
    COMPONENT(UIPopup_Main_Account)

    void OnUIInit() override;
    void OnUIOpen() override;

    void OnClick_Copy();
    void OnClick_LogOut();
    static void OnClick_Save();
    static void SaveProcess();
    void OnClick_Load();
    static void OnClick_Delete();

    Handle<UIText> _uidText;
    Handle<UIButton> _uidCopyButton;
    const Sprite* _logoutSprite_Google = nullptr;
    const Sprite* _logoutSprite_Apple = nullptr;
    Handle<UIButton> _logOutButton;
    Handle<Image> _logOutBtnImage;
    Handle<UIButton> _saveButton;
    Handle<UIButton> _loadButton;
    Handle<UIButton> _deleteButton;
};
