/*
 * Opens the card of one stage and starts the game with the boosts chosen on it. OnUIInit binds the
 * buttons and the tutorial's actions once, while OnUIOpen reads the stage index and registers the
 * nodes that the tutorial points at. The handlers use _targetStage, so they act on the stage of
 * the latest open. Play goes through the heart payment to EnterGame, whereas the tutorial calls
 * EnterGame directly.
 */
#include "ui/ingame/stage/UIPopup_GameEnter.h"

#include "app/PlayerPrefsManager.h"
#include "app/SceneMoveManager.h"
#include "app/SoundManager.h"
#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/boosts/BoostLesson.h"

REGISTER_COMPONENT(UIPopup_GameEnter, StageCardPopup, _upgradeButton, _playButton, _nextStageButton, _prevStageButton,
                   _testButtons)

namespace {

constexpr int TUTORIAL_DELAY_MS = 1000;

// A row's position is the index of its boost slot, so the order here must match the order of the
// slots.
constexpr BoostLesson::Row LESSONS{{{"CookDirectEnd", E_TutorialType::SelectAutoBoostSlot1},
                                    {"AutoServe", E_TutorialType::SelectAutoBoostSlot2},
                                    {"KeepCombo", E_TutorialType::SelectAutoBoostSlot3}}};

}  // namespace

void UIPopup_GameEnter::OnUIInit() {
    StageCardPopup::OnUIInit();
    _upgradeButton->SetListener([this] { OnClick_Upgrade(); });
    // Play spends a heart, so unlike its neighbours it is bound to answer only while the popup is
    // opened.
    _playButton->SetListener(WhileOpened(this, [this] { OnClick_Play(); }));
    _nextStageButton->SetListener([this] { OnClick_NextStage(); });
    _prevStageButton->SetListener([this] { OnClick_PrevStage(); });
    Util::SetBtnReddot(_upgradeButton, E_ReddotType::Upgrade_Main);
    RegisterTutorial();
}

void UIPopup_GameEnter::RegisterTutorial() {
    auto& actions = TutorialManager::Inst->TutorialEvents;
    // The tutorial pays the heart itself, and lets in a player who has none.
    actions[E_TutorialType::SelectPlayButton] = Bind(this, [this] { EnterGame(); });
    actions[E_TutorialType::SelectUpgradeButton] = Bind(this, [this] { ShowUpgradePopup(); });
    actions[E_TutorialType::AppearBoost] = Bind(this, [this] {
        const int index = BoostLesson::FindAppearing(LESSONS);
        // A negative index means that no lesson is introducing a boost; the slot itself may be
        // missing too.
        if (BoostElement* slot = index >= 0 ? _boosterElements.GetItem(index) : nullptr) {
            slot->SetLocked(false);
            slot->Refresh();
        }
    });
    for (int i = 0; i < std::ssize(LESSONS); ++i) {
        // The index is captured by value, because the action runs long after the loop has ended.
        actions[LESSONS[i].select] = Bind(this, [this, i] {
            if (BoostElement* slot = _boosterElements.GetItem(i)) slot->ClickAsReady();
        });
    }
}

void UIPopup_GameEnter::OnUIOpen() {
    TutorialManager& tutorial = *TutorialManager::Inst;
    tutorial.AddTutorialTrans(E_TutorialType::SelectPlayButton, _playButton->GetNode());
    tutorial.AddTutorialTrans(E_TutorialType::SelectUpgradeButton, _upgradeButton->GetNode());
    SetUpgradeButton();
    SoundManager::Inst->PlaySFX("ui_stage_enter");
    _testButtons->SetActive(false);

    _targetStage = GetParam<int>("StageIndex");
    const Table_Stage_Data* stage = TableManager::Stage->Find(_targetStage);
    // Without a stage row the card is left unfilled and the tutorial is not started.
    if (!stage) return;
    SetStageInfo(*stage);
    // Sets up the slots for this stage before the loop below looks them up and registers their
    // nodes.
    SetBoosterElems(_targetStage);

    for (int i = 0; i < std::ssize(LESSONS); ++i) {
        if (BoostElement* slot = _boosterElements.GetItem(i))
            tutorial.AddTutorialTrans(LESSONS[i].select, slot->GetNode());
    }
    tutorial.WaitTutorial(TUTORIAL_DELAY_MS);
    tutorial.StartTutorial("GameEnter");
}

void UIPopup_GameEnter::SetUpgradeButton() {
    const bool isOpen = TutorialManager::Inst->IsClearTutorialContents(E_Content::Upgrade);
    _upgradeButton->SetEnabled(isOpen);
    _upgradeButton->SetColor(isOpen ? E_ButtonColor::GREEN : E_ButtonColor::DISABLE);
    // The lock icon is assigned in both cases, but the last line shows it only while upgrades are
    // closed.
    _upgradeButton->SetIcon(ResourceManager::E_Atlas::Icon_Common, "Icon_Lock");
    _upgradeButton->EnableDetailIcon(!isOpen);
}

void UIPopup_GameEnter::ShowUpgradePopup() {
    // The upgrade popup is opened for the stage's theme, so the row has to be found first.
    if (const Table_Stage_Data* stage = TableManager::Stage->Require(_targetStage)) {
        UIManager::Inst->ShowPopupUI("UI_Popup_Upgrade", E_UIDir::Game, {{"ThemeIndex", stage->Theme}});
    }
}

void UIPopup_GameEnter::OnClick_Play() {
    // The stage is checked before the payment, so no heart is spent on an index that has no row.
    if (TableManager::Stage->Require(_targetStage)) SpendHeart([this] { EnterGame(); });
}

// Takes no payment of its own, so a caller must have dealt with the heart already. The selected
// boosts are handed to the game scene together with the stage index.
void UIPopup_GameEnter::EnterGame() {
    SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Game,
                                      {{"StageIndex", _targetStage}, {"AutoBoostItems", GetSelectedAutoBoostItems()}});
    // The start time is saved for the tutorial's entry as well, since both ways in pass through
    // here.
    PlayerPrefsManager::Inst->SetString(DefineUtil::PLAYERPREFS_LAST_GAMESTART_TIME,
                                        TimeManager::Inst->GetRealElapsedTimeAsDateTime().ToString());
}

// Opens this kind of popup again with another index, so the new stage is read and drawn by
// OnUIOpen.
void UIPopup_GameEnter::ShowStage(int stageIndex) {
    UIManager::Inst->ShowPopupUI("UI_Popup_Game_Enter", E_UIDir::Game, {{"StageIndex", stageIndex}});
}
