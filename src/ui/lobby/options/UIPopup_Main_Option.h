#pragma once

#include "engine/canvas/TextField.h"
#include "ui/framework/UIPopup.h"
#include "ui/framework/widgets/UISwitch.h"

// The settings: sound, frame rate, language and nickname, with the ways to the account, to support and to the legal
// pages. Every change is stored at once.
class UIPopup_Main_Option : public UIPopup {
    COMPONENT(UIPopup_Main_Option)

public:
    void OnUpdateLanguage() override;

private:
    void OnUIInit() override;
    void OnUIOpen() override;
    void RefreshNickname();

    static void OnSwitch_BGM(bool isOn);
    static void OnSwitch_SFX(bool isOn);
    static void OnSwitch_FPS(bool isOn);
    void OnClick_Nickname();
    static void OnClick_Language();
    void OnClick_Account();
    static void OnClick_Terms();
    static void OnClick_Privacy();
    static void OnClick_CS();

    Handle<UISwitch> _bgmSwitch;
    Handle<UISwitch> _sfxSwitch;
    Handle<UISwitch> _fpsSwitch;
    Handle<UIButton> _langaugeButton;
    Handle<TextField> _nicknameInputField;
    Handle<UIButton> _nickNameConfirmButton;
    Handle<UIButton> _nickNameChangeButton;
    Handle<UIButton> _csButton;
    Handle<UIButton> _accountButton;
    Handle<UIButton> _termsButton;
    Handle<UIButton> _privacyButton;
    Handle<UIText> _versionText;
};
