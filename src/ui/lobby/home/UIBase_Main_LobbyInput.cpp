// What the home screen's buttons and the back key do.

#include "app/PlayerPrefsManager.h"
#include "app/SceneMoveManager.h"
#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/ConfigData.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/canvas/Input.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/ArrivalPopups.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "ui/shop/offers/UIPopup_VipPackage.h"
#include "ui/shop/purchase/PackageReciveManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Stage.h"

void UIBase_Main_Lobby::BindButtons() {
    // The listener outlives this call, so it captures by copy. The popup's name is kept as a bare
    // pointer, which holds because the callers pass string literals.
    const auto opens = [](UIButton* button, const char* popup, Action onClose = nullptr) {
        button->SetListener([=] { UIManager::Inst->ShowPopupUI(popup, E_UIDir::Main, {}, onClose); });
    };
    // The pass buttons are redrawn when this popup closes, so that their captions and visibility
    // are current again.
    opens(monthRewardButton, "UI_Popup_MonthlyPass", Bind(this, [this] { SeasonPassIndicator(); }));
    opens(thmemePassButton, "UI_Popup_ThemePass");
    opens(settingdButton, "UI_Popup_Main_Option");
    opens(dailyMissionButton, "UI_Popup_DailyMission");
    opens(dailyBonusButton, "UI_Popup_DailyBonus");
    opens(rouletteButton, "UI_Popup_Roulette");
    opens(piggyBankButton, "UI_Popup_PiggyBank");
    opens(adBankButton, "UI_Popup_ADBank");

    mainGameButton->SetListener([this] { OnClick_GameStart(); });
    seasonGameButton->SetListener([this] { OnClick_SeasonStart(); });
    shopButton->SetListener([this] { OnClick_Shop(); });
    // The number is the chain's group, the same 1 or 2 that SetStepPackageButtons uses to ask for
    // the time left.
    stepPackageButton_1->SetListener([this] { OnClick_StepPackage(1); });
    stepPackageButton_2->SetListener([this] { OnClick_StepPackage(2); });
    vipPackage->SetListener([this] { OnClick_VipPackage(); });
    bankGroupButton->SetListener([this] { TogglePanel(bankGroupObj); });
    packageGroupButton->SetListener([this] { TogglePanel(packageGroupObj); });
    bgTouchButton->SetListener([this] { HideAllGroupButtons(); });
}

void UIBase_Main_Lobby::BindBadges() {
    using enum E_ReddotType;
    // Both chain buttons share one kind of badge. The group button has the badge for conditional
    // packages as a whole, while UpdateCondPackageButtons gives each offer's own button a badge by
    // its id.
    const std::pair<UIButton*, E_ReddotType> badges[] = {{dailyMissionButton, DailyMission},
                                                         {dailyBonusButton, Attendance},
                                                         {rouletteButton, Roulette},
                                                         {shopButton, Shop},
                                                         {monthRewardButton, MonthlyPass},
                                                         {thmemePassButton, ThemePass},
                                                         {vipPackage, Package},
                                                         {stepPackageButton_1, StepPackage},
                                                         {stepPackageButton_2, StepPackage},
                                                         {piggyBankButton, PiggyBank},
                                                         {adBankButton, ADBank},
                                                         {bankGroupButton, BankGroup},
                                                         {packageGroupButton, ConditionPackage}};
    for (const auto& [button, kind] : badges) Util::SetBtnReddot(button, kind);
}

void UIBase_Main_Lobby::BindTutorial() {
    using enum E_TutorialType;
    TutorialManager& tutorial = *TutorialManager::Inst;
    // The tutorial runs the same handlers as the buttons, so a guided start and an ordinary tap
    // cannot drift apart. The assignment replaces whatever handler the event had before. As
    // TutorialManager keeps these handlers, they are bound to this screen.
    tutorial.TutorialEvents[SelectMainButton] = Bind(this, [this] { OnClick_GameStart(); });
    tutorial.TutorialEvents[SelectSeasonButton] = Bind(this, [this] { OnClick_SeasonStart(); });
    // Shows the season button at its moment in the tutorial, without waiting for the next
    // SetButtonActive to check whether it is unlocked.
    tutorial.TutorialEvents[AppearSeasonGame] = Bind(this, [this] { seasonGameButton->SetActive(true); });
    tutorial.AddTutorialTrans(SelectMainButton, mainGameButton->GetNode());
    tutorial.AddTutorialTrans(SelectSeasonButton, seasonGameButton->GetNode());
}

void UIBase_Main_Lobby::OnEnable() {
    // Opening a popup closes the trays, so none is left open behind it. OnDisable takes the
    // subscription back, which keeps repeated enabling from piling up subscriptions.
    if (UIManager::Inst) UIManager::Inst->PopupOpenEvent.Subscribe(this, [this] { HideAllGroupButtons(); });
}

void UIBase_Main_Lobby::OnDisable() {
    // The manager may already be gone when the screen is switched off, hence the test.
    if (UIManager::Inst) UIManager::Inst->PopupOpenEvent.Unsubscribe(this);
}

void UIBase_Main_Lobby::OnUpdate() {
    if (Input::WasBackPressed()) UIManager::Inst->ShowOverlayUI("UI_Popup_Common_GameOut", E_UIDir::Common);
}

// Only a stage of the theme on show is offered: the player's own there, else the theme's first.
void UIBase_Main_Lobby::OnClick_GameStart() {
    const int current = UserDataManager::Inst->Stage->GetCurrentStage(_mainThemeIndex);
    const auto stages = TableUtil::Stage_GetStageGroup(_mainThemeIndex);
    // The fallback below takes the first entry, which an empty group does not have.
    if (stages.empty()) return Util::LogError(Format("The lobby's theme {0} has no stages", _mainThemeIndex));
    const auto own = std::ranges::find_if(stages, [&](const auto& entry) { return entry.second->Index == current; });
    // If the player's current stage is not in this group, find_if returns the end, which must not
    // be read, and the first stage is taken instead.
    const Table_Stage_Data* stage = (own != stages.end() ? own : stages.begin())->second;
    UIManager::Inst->ShowPopupUI("UI_Popup_Game_Enter", E_UIDir::Game, {{"StageIndex", stage->Index}});
}

void UIBase_Main_Lobby::OnClick_SeasonStart() {
    const auto stages = TableUtil::Stage_GetStageGroup(_seasonThemeIndex);
    // This also covers the time between seasons, when the theme index leads to no stages.
    if (stages.empty()) return UIManager::Inst->ShowToastMessage("[Error] No Season");

    // Entering a new season wipes the record of the last, with whatever is unclaimed on it.
    if (!ArrivalPopups::CloseFinishedSeason()) return;

    // A season starts from the first stage of its group; the player's progress is not looked up
    // here.
    SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Game,
                                      {{"StageIndex", stages.begin()->second->Index}});
    // Reached only when the game scene has been asked for. Both early returns above leave the last
    // start time as it was.
    PlayerPrefsManager::Inst->SetString(DefineUtil::PLAYERPREFS_LAST_GAMESTART_TIME,
                                        TimeManager::Inst->GetRealElapsedTimeAsDateTime().ToString());
}

void UIBase_Main_Lobby::OnClick_Shop() {
    // While the gem discount is running, the shop opens on the money category, where it would
    // otherwise open on packages.
    const bool areGemsOnSale = UserDataManager::Inst->Goods->IsUnLimitedItem(DefineUtil::ITEMID_GEMDISCOUNT);
    UIManager::Inst->ShowPopupUI("UI_Base_Main_Shop", E_UIDir::Main,
                                 {{"ShopCategory", areGemsOnSale ? E_Shop_Category::Money : E_Shop_Category::Package}});
}

void UIBase_Main_Lobby::OnClick_StepPackage(int group) {
    // Closing the popup redraws the buttons, because the chain may have ended or changed while it
    // was open.
    UIManager::Inst->ShowPopupUI("UI_Popup_StepPackage", E_UIDir::Main, {{"Group", group}},
                                 Bind(this, [this] { SetButtonActive(); }));
}

void UIBase_Main_Lobby::OnClick_VipPackage() {
    // Handed to the purchase process instead of being run here, so the button stays until that
    // process calls it.
    const Action hideButton = Bind(this, [this] { vipPackage->SetActive(false); });
    const UIPopup_VipPackage::PurchaseAction grant =
        Bind(this, [this, hideButton](const Table_Shop_Data* offer, bool isBought) {
            // A purchase that did not go through grants nothing and leaves the button in place.
            if (isBought) PackageReciveManager::Inst->OnPurchaseProcess(offer, GetNode(), hideButton);
        });
    UIManager::Inst->ShowPopupUI(
        "UI_Popup_VipPackage", E_UIDir::Common,
        {{"ShopData", TableManager::Shop->Require(ConfigData::VipPackageID)}, {"PurchaseCB", grant}});
}

void UIBase_Main_Lobby::TogglePanel(Node* panel) {
    // Read before the trays are hidden. Afterwards the panel would always look closed, and a
    // second tap would open it again instead of closing it. Hiding both first also means that
    // opening one tray closes the other.
    const bool wasOpen = panel->IsActiveSelf();
    HideAllGroupButtons();
    panel->SetActive(!wasOpen);
}

void UIBase_Main_Lobby::HideAllGroupButtons() {
    bankGroupObj->SetActive(false);
    packageGroupObj->SetActive(false);
}
