#pragma once

#include "services/Vaz_Auth.h"

class Text;
class UIButton;

// The sign-in test scene's screen: a button for each provider, and who is signed in.
class UI_TestSDK : public Component {
    COMPONENT(UI_TestSDK)

public:
    void InitUI();

private:
    void OnClick_Login_GPGS_Google() { Login(Vaz_Auth::E_AuthType::GPGS_Google); }
    void OnClick_Login_Google() { Login(Vaz_Auth::E_AuthType::Google); }
    void OnClick_Login_Apple() { Login(Vaz_Auth::E_AuthType::Apple); }
    void Login(Vaz_Auth::E_AuthType type);
    void OnLoginComplete() { SetAccountInfo(); }
    void SetAccountInfo();

    Handle<Text> _accountText;
    Handle<UIButton> _login_GPGS_Google_Button;
    Handle<UIButton> _login_Google_Button;
    Handle<UIButton> _login_Apple_Button;
};
