/*
 * Connects the buttons of a season stage to their popups, shows the season clock and runs the
 * auto-merge that an ad pays for. The theme index is read at open and handed on to several of the
 * popups, so the view must be opened with it before those buttons are used. Closing the upgrade
 * popup starts a coroutine that pauses the stage, applies the purchases and resumes. Auto-merge
 * leads from the tap through the ad to a timed run, whose callbacks redraw the button that started
 * it.
 */
#include "ui/ingame/hud/UIBase_SeasonGame.h"

#include "app/ManagerRoot.h"
#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "services/Vaz_AD.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButton.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Season.h"

REGISTER_COMPONENT(UIBase_SeasonGame, UIBase, _timeStatus, _exitButton, _refrigeratorButton, _upgradeButton,
                   _recipeButton, _shopButton, _passButton, _autoMergeButton, _autoMergeADLayer,
                   _refrigeratorDragInArea)

void UIBase_SeasonGame::OnUIInit() {
    _exitButton->SetListener([this] { OnClick_Exit(); });
    _refrigeratorButton->SetListener([this] { OnClick_Refrigerator(); });
    _upgradeButton->SetListener([this] { OnClick_Upgrade(); });
    _recipeButton->SetListener([this] { OnClick_Recipe(); });
    _shopButton->SetListener([this] { OnClick_Shop(); });
    _passButton->SetListener([this] { OnClick_Pass(); });
    _autoMergeButton->SetListener([this] { OnClick_AutoMerge(); });

    Util::SetBtnReddot(_upgradeButton, E_ReddotType::Upgrade_Season);
    Util::SetBtnReddot(_recipeButton, E_ReddotType::SeasonRecipe);
    Util::SetBtnReddot(_passButton, E_ReddotType::SeasonPass);
}

void UIBase_SeasonGame::OnUIOpen() {
    _currentTheme = GetParam<int>("ThemeIndex");
    SetButtonActive();
    // The time isn't read while isRunning is false, so the 0 has no meaning of its own.
    SetAutoMergeButton(false, 0);

    TutorialManager& tutorial = *TutorialManager::Inst;
    tutorial.AddTutorialTrans(E_TutorialType::SelectReceipeButton, _recipeButton->GetNode());
    // The tutorial step runs the same handler as a tap on the button, so both open the same popup.
    tutorial.TutorialEvents[E_TutorialType::SelectReceipeButton] = Bind(this, [this] { OnClick_Recipe(); });
    tutorial.AddChatTutorialTrans("SeasonStorage", _refrigeratorButton->GetNode());
}

void UIBase_SeasonGame::SetButtonActive() {
    // The shop and the pass hang on the same build switch and appear or vanish together.
    _shopButton->SetActive(ManagerRoot::IsActiveInBetaBuild());
    _passButton->SetActive(ManagerRoot::IsActiveInBetaBuild());
}

// While running, the button shows the time left, cut to whole seconds, so 59.9 counts as 59. When
// idle it shows "AUTO" and the ad layer comes back.
void UIBase_SeasonGame::SetAutoMergeButton(bool isRunning, float secondsLeft) {
    _autoMergeButton->PriceText()->SetString(
        isRunning ? Util::GetTimeString(static_cast<int>(secondsLeft), {Util::E_TimeUnit::MIN, Util::E_TimeUnit::SEC})
                  : "AUTO");
    _autoMergeADLayer->SetActive(!isRunning);
}

void UIBase_SeasonGame::UpdateSeasonDate(int secondsLeft) {
    _timeStatus.ValueText->SetString(Util::GetSeasonTimeString(secondsLeft));
}

bool UIBase_SeasonGame::IsPosInRefrigeratorArea(Vec2 worldPosition) const {
    // Without an assigned area the answer is false, so a caller can test a position without
    // checking for the area first. DragInPos makes no such check and needs the area.
    return _refrigeratorDragInArea && _refrigeratorDragInArea->ContainsWorldPoint(worldPosition);
}

void UIBase_SeasonGame::OnClick_Exit() {
    GameScene::Inst->ExitGameScene();
}

void UIBase_SeasonGame::OnClick_Refrigerator() {
    UIManager::Inst->ShowPopupUI("UI_Popup_Inventory", E_UIDir::Main, {{"ThemeIndex", _currentTheme}});
}

void UIBase_SeasonGame::OnClick_Upgrade() {
    UIManager::Inst->ShowPopupUI("UI_Popup_SeasonUpgrade", E_UIDir::Game, {{"ThemeIndex", _currentTheme}},
                                 Bind(this, [this] { OnUpgradeClose(); }));
}

// What was bought takes effect, and is shown, before play resumes.
Task<> UIBase_SeasonGame::OnUpgradeClose() {
    // The order matters. The pause holds play still across both awaits, the upgrade data is
    // refreshed before the effects start, and Resume waits until both have finished. A return
    // before the last line would leave the stage paused.
    GameScene::Inst->SetGameState(E_GameState::PAUSE);
    GameScene::Inst->Data->RefreshUpgradeData();
    co_await GameScene::Inst->Effect->UpgradeResult_Refresh();
    co_await GameScene::Inst->Effect->UpgradeResult_Run(0);
    GameScene::Inst->Resume();
}

void UIBase_SeasonGame::OnClick_Recipe() {
    // Without a table row for the theme the tap does nothing. The popup receives the food merge
    // group, not the theme.
    if (!TableManager::Theme->Find(_currentTheme)) return;
    UIManager::Inst->ShowPopupUI("UI_Popup_Season_Recipe", E_UIDir::Main,
                                 {{"GroupID", GameScene::Inst->Data->GetUnitTypeGroupID(E_MergeType::Food)}});
}

void UIBase_SeasonGame::OnClick_Shop() {
    UIManager::Inst->ShowPopupUI("UI_Base_Main_Shop", E_UIDir::Main, {{"ShopCategory", E_Shop_Category::Money}}, [] {});
}

void UIBase_SeasonGame::OnClick_Pass() {
    UIManager::Inst->ShowPopupUI("UI_Popup_SeasonPass", E_UIDir::Main, {{"Theme", _currentTheme}});
}

void UIBase_SeasonGame::OnClick_AutoMerge() {
    // A run in progress ends the tap here, before an ad is shown.
    if (GameScene::Inst->Field->Merge()->AutoMerge.IsRunning()) return;
    // StartAutoMerge hangs on the reward callback, so the tap alone starts nothing.
    Vaz_AD::Inst->ShowRewardAd(E_RewardADLog::AutoMerge, -1, Bind(this, [this] { StartAutoMerge(); }), nullptr);
}

void UIBase_SeasonGame::StartAutoMerge() {
    UserDataManager::Inst->Season->AutoMergeStartTime = TimeManager::Inst->GetRealElapsedTimeAsDateTime();
    // The first callback redraws the button with the time left. The second puts back the idle
    // look, which offers the ad again.
    GameScene::Inst->Field->Merge()->AutoMerge.RunAutoMerge(
        static_cast<float>(TableManager::Config_Setting->SeasonAutoMergeTime),
        Bind(this, [this](float secondsLeft) { SetAutoMergeButton(true, secondsLeft); }),
        Bind(this, [this] { SetAutoMergeButton(false, 0); }));
}
