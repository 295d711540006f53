#pragma once

#include "services/Vaz_Auth.h"
#include "ui/framework/UIPopup.h"
#include "userdata/StoredPart.h"

// Signs the player in and then settles which save goes on: the cloud's for a beginner, the device's when the cloud has
// none or is at the same level, and otherwise the one that the player picks.
//
// Open parameter "OnLoginSuccess": an Action, run when the device's save is about to be uploaded.
class UIPopup_Main_AccountLogin : public UIPopup {
    COMPONENT(UIPopup_Main_AccountLogin)

    void OnUIInit() override;
    void OnUIOpen() override;

    void SignInOnClick(UIButton& button, Vaz_Auth::E_AuthType provider);
    void OnLoginSuccess();
    static void OnLoginFail();
    Task<> Reconcile(UserDataTexts download);
    void SaveLoginData();
    static void ShowAccountPopup();

    Handle<UIButton> _googleLoginButton;
    Handle<UIButton> _appleLoginButton;
    Handle<Node> _editorOnlyArea;
    Handle<UIButton> _editorLoginButton;
    Action _loginSuccessAction;
};
