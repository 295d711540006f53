#pragma once

#include "ui/framework/UIBase.h"

class UIButtonAnimator;
class UIReddot;

// The lobby's tab bar, which switches the Field canvas between home, the costumes and the themes.
class UIBase_Main_Bottom : public UIBase {
    COMPONENT(UIBase_Main_Bottom)

public:
    NESTED_ENUM(BottomType, int32_t, Main, Costume, Theme);

    // Gives that tab the pressed look.
    void SetButton(BottomType type);
    void SetButtonActive();

    // Closes the current tab's screen, unless that tab is the one coming.
    void CloseCurrentPopup(BottomType newType);

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void OnClick_Home();
    void OnClick_Custume();
    void OnClick_Theme();
    void SwitchTo(BottomType type, Params params = {});
    UIBase* CurrentScreen() const;

    BottomType _bottomCurrentType = BottomType::Main;
    Handle<UIButtonAnimator> themeButton;
    Handle<UIButtonAnimator> homeButton;
    Handle<UIButtonAnimator> custimeButton;
    Handle<UIReddot> themeReddot;
    Task<Handle<UIBase>> _opening;
};
