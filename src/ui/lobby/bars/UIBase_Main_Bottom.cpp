/*
 * Moves the Field canvas from one tab's screen to another. A click ends in SwitchTo, which closes
 * the old screen, starts the new one and records its tab in _bottomCurrentType; the buttons' look
 * and CurrentScreen both follow that field. Clicks made while a screen is loading or busy switch
 * nothing.
 */
#include "ui/lobby/bars/UIBase_Main_Bottom.h"

#include "app/ManagerRoot.h"
#include "app/Util.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButtonAnimator.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/reddot/UIReddot.h"

namespace {

// Home is the fallback, so a new tab without its own case here would open the lobby's screen.
const char* ScreenOf(UIBase_Main_Bottom::BottomType tab) {
    using enum UIBase_Main_Bottom::BottomType;
    return tab == Costume ? "UI_Base_Main_Costume" : tab == Theme ? "UI_Base_Main_Theme" : "UI_Base_Main_Lobby";
}

}  // namespace

REGISTER_COMPONENT(UIBase_Main_Bottom, UIBase, themeButton, homeButton, custimeButton, themeReddot)

void UIBase_Main_Bottom::OnUIInit() {
    Util::SetBtnListener(themeButton, [this] { OnClick_Theme(); });
    Util::SetBtnListener(homeButton, [this] { OnClick_Home(); });
    Util::SetBtnListener(custimeButton, [this] { OnClick_Custume(); });
    Util::SetReddot(themeReddot, E_ReddotType::ThemeSelect);
}

void UIBase_Main_Bottom::OnUIOpen() {
    SetButtonActive();
    SetButton(_bottomCurrentType);
}

void UIBase_Main_Bottom::SetButtonActive() {
    themeButton->SetActive(ManagerRoot::IsActiveInBetaBuild());
}

void UIBase_Main_Bottom::SetButton(BottomType type) {
    homeButton->OnClickAnimation(type == BottomType::Main);
    custimeButton->OnClickAnimation(type == BottomType::Costume);
    themeButton->OnClickAnimation(type == BottomType::Theme);
}

UIBase* UIBase_Main_Bottom::CurrentScreen() const {
    return UIManager::Inst->GetUI(ScreenOf(_bottomCurrentType), E_UICanvas::Field);
}

void UIBase_Main_Bottom::CloseCurrentPopup(BottomType newType) {
    // Picking the tab that is already current closes nothing.
    if (UIBase* screen = CurrentScreen(); screen && newType != _bottomCurrentType) screen->CloseUI();
}

void UIBase_Main_Bottom::OnClick_Home() {
    SwitchTo(BottomType::Main, {{"ThemeIndex", MainScene::Inst->ThemeIndex}});
}

void UIBase_Main_Bottom::OnClick_Custume() {
    SwitchTo(BottomType::Costume);
}

void UIBase_Main_Bottom::OnClick_Theme() {
    SwitchTo(BottomType::Theme);
}

void UIBase_Main_Bottom::SwitchTo(BottomType type, Params params) {
    // A screen that is still loading or opening cannot be closed, and would stay under the next one.
    const UIBase* current = CurrentScreen();
    if (!_opening.IsRunning() && !(current && current->IsBusy())) {
        CloseCurrentPopup(type);
        _opening = UIManager::Inst->ShowBaseUI(ScreenOf(type), E_UIDir::Main, E_UICanvas::Field, std::move(params));
        // Recorded after the closing, because CloseCurrentPopup finds the old screen through this
        // field.
        _bottomCurrentType = type;
    }
    // Runs for a refused click too: if Theme is clicked while home is still opening, home keeps
    // the pressed look.
    SetButton(_bottomCurrentType);
}
