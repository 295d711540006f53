/*
 * Sends each button's provider to the sign-in service and shows the resulting account.
 */
#include "tools/scenes/UI_TestSDK.h"

#include "services/Vaz_Cloud.h"
#include "ui/framework/widgets/UIButton.h"

REGISTER_COMPONENT(UI_TestSDK, Component, _accountText, _login_GPGS_Google_Button, _login_Google_Button,
                   _login_Apple_Button)

void UI_TestSDK::InitUI() {
    _login_GPGS_Google_Button->SetListener([this] { OnClick_Login_GPGS_Google(); });
    _login_Google_Button->SetListener([this] { OnClick_Login_Google(); });
    _login_Apple_Button->SetListener([this] { OnClick_Login_Apple(); });
    // Shows the state before any button is pressed, so a user who is already signed in appears at
    // once.
    SetAccountInfo();
}

void UI_TestSDK::Login(Vaz_Auth::E_AuthType type) {
    Vaz_Auth::Inst->Login(type, Bind(this, [this] { OnLoginComplete(); }), nullptr);
}

void UI_TestSDK::SetAccountInfo() {
    // A null user means signed out, and the text then says so.
    const CloudUser* user = Vaz_Cloud::Inst->User();
    _accountText->SetText(user ? fmt::format("UID: {}\ne-mail: {}\n", user->userId, user->email) : "로그아웃 상태");
}
