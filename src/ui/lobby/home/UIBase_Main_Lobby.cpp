/*
 * Draws the home screen from the player's current stage, the open season, the running offers and
 * the unlocked features. Initialisation wires the buttons, badges and tutorial hooks; each opening
 * then looks up the stage and season before anything is drawn, because the later steps read those
 * fields. Language changes redraw the captions from the same fields without looking them up again.
 * The decoration and bank effects are separate calls whose result says whether something was
 * started.
 */
#include "ui/lobby/home/UIBase_Main_Lobby.h"

#include "app/EffectManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/ConfigData.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/scene/Layout.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "services/Vaz_Review.h"
#include "ui/framework/goods/EarnGoodsMessage.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_CondPackage.h"
#include "userdata/UserData_Shop.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_ThemeReward.h"

namespace {

constexpr int LEVEL_TEXT = 1100;
constexpr const char* REVIEW_ASKED_KEY = "Review";

bool IsUnlocked(E_Content content) {
    return TutorialManager::Inst->IsClearTutorialContents(content);
}

// Turns to 10, to -10 and back to 0 degrees, 0.6 seconds in all. The last turn keeps the node from
// staying tilted.
void Shake(Node* node) {
    constexpr float DEGREES = 10;
    constexpr float SWING_SECONDS = 0.2f;
    const Tween swings = Tween::Sequence(node);
    for (const float angle : {DEGREES, -DEGREES, 0.f}) swings.Append(Tween::Rotate(node, angle, SWING_SECONDS));
}

// Two units are all that fits under a round button.
std::string TimeCaption(int seconds) {
    return Util::GetTimeStringLocalized(seconds, Util::E_TimeUnit::DAY, 2);
}

}  // namespace

REGISTER_COMPONENT(UIBase_Main_Lobby, UIBase, lobbyButtonBaseLayers, mainGameButton, gameLvText, mainGame_normal,
                   mainGame_hard, mainGame_superhard, mainGame_bonus, mainGameBtnBubble, seasonGameButton,
                   seasonGameBtnTimeText, shopButton, monthRewardButton, thmemePassButton, settingdButton,
                   dailyBonusButton, dailyMissionButton, rouletteButton, bankObj, bankGroupButton, bankGroupObj,
                   piggyBankButton, adBankButton, stepPackageButton_1, stepPackageButton_2, vipPackage, packageLayer,
                   packageGroupButton, packageGroupObj, packageGroupBaseButton, lobbyBGOpenObjects, bgTouchButton,
                   newOpenShowDelay)

void UIBase_Main_Lobby::OnUIInit() {
    BindButtons();
    BindBadges();
    BindTutorial();
    InitCondPackageButtons();
}

void UIBase_Main_Lobby::InitCondPackageButtons() {
    // A single running offer is shown by this clone directly in the layer, while several are drawn
    // from the pool. Both are made from the same template button.
    _packageMainButton = Clone(packageGroupBaseButton, packageLayer);
    _packageMainButton->GetNode()->SetAnchoredPosition({});
    _packageGroupPool.Init(packageGroupBaseButton.Get());
}

void UIBase_Main_Lobby::OnUIOpen() {
    // This has to come first: the season pass button set up in the next call depends on
    // _currentStage.
    SetStageIndex();
    SetButtonActive();
    SetTutorialCheck();
    UpdateCondPackageButtons();
}

void UIBase_Main_Lobby::OnUpdateLanguage() {
    SetMainGameButton();
    SetSeasonGameButton();
    SetStepPackageButtons();
    SeasonPassIndicator();
}

void UIBase_Main_Lobby::SetStageIndex() {
    if (!TryGetParam("ThemeIndex", _mainThemeIndex)) _mainThemeIndex = DefineUtil::DEFAULT_THEME;
    // The stage can be null when the table has no such row, so the code that reads _currentStage
    // tests it and falls back to stage 1 or to no pass.
    _currentStage = TableManager::Stage->Find(UserDataManager::Inst->Stage->GetCurrentStage(_mainThemeIndex));
    _seasonThemeIndex = TableUtil::GetOpenedTheme();
}

void UIBase_Main_Lobby::SetButtonActive() {
    SetStepPackageButtons();
    HideAllGroupButtons();
    TutorialManager::Inst->WaitTutorial(E_TutorialType::Chat, false);

    const std::pair<UIButton*, E_Content> gates[] = {{seasonGameButton, E_Content::SeasonGame},
                                                     {shopButton, E_Content::Shop},
                                                     {dailyMissionButton, E_Content::DailyMission},
                                                     {rouletteButton, E_Content::Roulette},
                                                     {dailyBonusButton, E_Content::DailyBonus},
                                                     {piggyBankButton, E_Content::PiggyBank},
                                                     {adBankButton, E_Content::AdBank}};
    for (const auto& [button, content] : gates) TutorialManager::Inst->ActiveMainUI(button->GetNode(), content);
    // The bank group is worth showing as soon as either of its two banks is unlocked.
    bankObj->SetActive(IsUnlocked(E_Content::PiggyBank) || IsUnlocked(E_Content::AdBank));
    // The VIP package is a single purchase: once it is in the purchase history, its button stays
    // hidden.
    vipPackage->SetActive(IsUnlocked(E_Content::Shop) &&
                          !UserDataManager::Inst->Shop->HassPurshaseHistory(ConfigData::VipPackageID));
    SeasonPassIndicator();
}

// Of two chains on offer, only the one that ends sooner is shown.
void UIBase_Main_Lobby::SetStepPackageButtons() {
    // The cast drops fractions, so a chain with less than a second left counts as 0 and is no
    // longer on offer.
    const int first = static_cast<int>(TimeManager::Inst->GetStepPacakgeOpenTime(1));
    const int second = static_cast<int>(TimeManager::Inst->GetStepPacakgeOpenTime(2));
    const bool areBothOnOffer = first >= 1 && second >= 1;
    const bool isUnlocked = IsUnlocked(areBothOnOffer ? E_Content::StepPackage : E_Content::ConPackage);

    const auto show = [&](UIButton* button, int seconds, bool endsSooner) {
        button->SetActive(isUnlocked && (areBothOnOffer ? endsSooner : seconds >= 1));
        if (button->IsActiveSelf()) button->PriceText()->SetString(TimeCaption(seconds));
    };
    // With 7200 and 3600 seconds left, only the second button shows. The uneven comparisons settle
    // a tie in favour of the first, so two running chains never show both buttons or neither. With
    // 0 and 3600 the comparison is not used, and the second shows because it has time left.
    show(stepPackageButton_1, first, first <= second);
    show(stepPackageButton_2, second, second < first);
}

void UIBase_Main_Lobby::SeasonPassIndicator() {
    // Null without a stage or without a pass for its theme. The button is then hidden and its
    // caption left alone.
    const Table_SeasonPassCtrl_Data* pass =
        _currentStage ? TableUtil::GetSeasonPassCtrlData(_currentStage->Theme, E_SeasonCondition::Theme) : nullptr;
    thmemePassButton->SetActive(pass && IsUnlocked(E_Content::ThemePass));
    if (pass) {
        // The caption reads as the target step over the number of steps, such as "3/20". A
        // condition value that is not a number counts as 0.
        const auto track = TableUtil::GetSeasonPassDataList(pass->Reward);
        const int step = UserDataManager::Inst->themeReward->GetTargetStep(track, pass->Item,
                                                                           ParseInt(pass->ConditionValue).value_or(0));
        thmemePassButton->ButtonText()->SetString(fmt::format("{}/{}", step, track.size()));
    }

    const double secondsLeft = TimeManager::Inst->GetRemainingTimeUntilEndOfMonth();
    monthRewardButton->SetActive(secondsLeft > 0 && IsUnlocked(E_Content::MonthlyPass));
    monthRewardButton->ButtonText()->SetString(TimeCaption(static_cast<int>(secondsLeft)));
}

void UIBase_Main_Lobby::SetMainGameButton() {
    const std::string pattern = Util::GetDes(LEVEL_TEXT);
    // If the text table gives no pattern, the bare number is shown: stage 12 reads "12".
    gameLvText->SetString(Format(pattern.empty() ? "{0}" : pattern, _currentStage ? _currentStage->StageNo : 1));

    // Without a stage the normal look is used. A difficulty outside 0 to 3 would show none of the
    // four.
    const int difficulty = _currentStage ? _currentStage->StageDifficult : 1;
    mainGame_bonus->SetActive(difficulty == 0);
    mainGame_normal->SetActive(difficulty == 1);
    mainGame_hard->SetActive(difficulty == 2);
    mainGame_superhard->SetActive(difficulty == 3);
    mainGameBtnBubble->Set(_currentStage);
}

void UIBase_Main_Lobby::SetSeasonGameButton() {
    // The theme index doubles as the id of the season's name, so an index of 0 or less gives an
    // empty caption.
    seasonGameButton->ButtonText()->SetString(_seasonThemeIndex > 0 ? Util::GetDes(_seasonThemeIndex) : "");
    const double secondsLeft = TableUtil::GetThemeEndLeftTime(_seasonThemeIndex).TotalSeconds();
    seasonGameBtnTimeText->SetString(Util::GetSeasonTimeString(static_cast<int>(secondsLeft)));
}

void UIBase_Main_Lobby::SetTutorialCheck() {
    if (IsUnlocked(E_Content::Review) && !PlayerPrefsManager::Inst->HasKey(REVIEW_ASKED_KEY)) {
        // The key is written before the request, so the player is asked once, whatever comes of
        // it.
        PlayerPrefsManager::Inst->SetInt(REVIEW_ASKED_KEY, 1);
        Vaz_Review::Instance()->ShowReview();
    }
    UserData_Account& account = *UserDataManager::Inst->Account;
    // Saves the overall mark for a player who has cleared the last tutorial group but does not
    // have it yet.
    if (account.IsClearTutorialGroup(E_Content::TutorialEnd) && !account.IsClearTutorial()) account.SaveClearTutorial();
}

void UIBase_Main_Lobby::UpdateCondPackageButtons() {
    // All pooled buttons go back first, or those of the previous update would stay beside the new
    // ones.
    _packageGroupPool.PushAll();
    const std::vector<int> running = UserDataManager::Inst->CondPackage->GetRunningPackages();
    packageLayer->SetActive(!running.empty() && IsUnlocked(E_Content::ConPackage));
    if (!packageLayer->IsActiveSelf()) return;

    const bool isAlone = running.size() == 1;
    packageGroupButton->SetActive(!isAlone);
    _packageMainButton->SetActive(isAlone);
    // With one offer the button that toggles the tray is hidden, so a tray left open could not be
    // closed by it.
    if (isAlone) packageGroupObj->SetActive(false);
    for (const int offer : running) {
        CondPackageButton* button = isAlone ? _packageMainButton.Get() : _packageGroupPool.Pop();
        button->Set(TableManager::CondPackage->Find(offer));
        Util::SetBtnReddot(button->Button(), E_ReddotType::ConditionPackage, offer);
    }
}

void UIBase_Main_Lobby::OnOffAllButtons(bool isOn) {
    for (Node* layer : lobbyButtonBaseLayers) layer->SetActive(isOn);
}

bool UIBase_Main_Lobby::UpdateLobbyBGStatus() {
    // Integer division gives one decoration per five stages: stage 4 earns none, stage 12 earns
    // two, which are the entries 0 and 1.
    const int earned = _currentStage ? _currentStage->StageNo / LOBBY_STATUS_LEVEL_AMOUNT : 0;
    for (int i = 0; i < std::ssize(lobbyBGOpenObjects); ++i) lobbyBGOpenObjects[i]->SetActive(i < earned);

    const int revealed = PlayerPrefsManager::Inst->GetInt(DefineUtil::PLAYERPREFS_LASTOPEN_LOBBY_BG);
    // The saved count is also the index of the next decoration to reveal. With 1 saved and 2
    // earned, entry 1 plays its entrance and 2 is saved, so the next call returns false. The range
    // test keeps the index inside the list once every decoration has been revealed.
    if (revealed == earned || revealed < 0 || revealed >= std::ssize(lobbyBGOpenObjects)) return false;
    for (Animator* animator : lobbyBGOpenObjects[revealed]->GetComponentsInChildren<Animator>())
        animator->SetTrigger("Open");
    PlayerPrefsManager::Inst->SetInt(DefineUtil::PLAYERPREFS_LASTOPEN_LOBBY_BG, earned);
    return true;
}

bool UIBase_Main_Lobby::ShowPiggyBankEarnEffect() {
    return ShowBankEarnEffect(piggyBankButton, "Icon_Gem");
}

bool UIBase_Main_Lobby::ShowADBankEarnEffect() {
    return ShowBankEarnEffect(adBankButton, "Icon_Ad");
}

bool UIBase_Main_Lobby::ShowBankEarnEffect(UIButton* bank, std::string_view iconName) {
    if (!bank) return false;
    // The button sits in the closed tray: open it, and place it, before asking where the button is.
    bankGroupObj->SetActive(true);
    Layout::Flush();
    // The shake is left to the arrival callback, so the button moves when the icon reaches it and
    // not when it sets off.
    const EarnGoodsMessage arrival{.EndJumpTime = 0, .ReachCB = Bind(bank, [bank] { Shake(bank->GetNode()); })};
    EffectManager::Inst->ShowEarnGoods(ResourceManager::Inst->LoadIconUI(iconName), GetEarnGoodsStartPos(),
                                       bank->GetCenterTransform()->Position(), 1, arrival);
    return true;
}
