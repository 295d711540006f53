#pragma once

#include "app/BaseScene.h"

class Button;
class UI_TestSDK;

// A scene that starts the whole app and then offers nothing but the sign-in providers.
class Test_SDKScene : public BaseScene<Test_SDKScene> {
    COMPONENT(Test_SDKScene)

    void Init() override;
    void OnSceneOpen() override;

    Handle<UI_TestSDK> _uiTestLogin;
};

// Holds that scene's start-up back until one of its buttons is pressed.
class Test_SDKScene_Starter : public Component {
    COMPONENT(Test_SDKScene_Starter)

    void OnCreate() override;
    void OnStart() override;
    void OnClick_Start();

    Handle<Test_SDKScene> scene;
    Handle<Button> trueButton;
    Handle<Button> falseButton;
};
