/*
 * Connects the manual-boost slots, the menu and pause buttons and the combo counter of a stage to
 * the game state and the popups. Initialisation sets the button listeners, then fills the slots
 * from the manual-boost data and hooks them into the tutorial. An open puts the combo counter away
 * and shows the controls again, but doesn't refill the slots. A tap on a slot first passes a
 * game-state check and then either starts the boost or opens its purchase popup, depending on the
 * slot's own state.
 */
#include "ui/ingame/hud/UIBase_Game.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"
#include "game/kitchen/BoostHandler.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/ingame/boosts/BoostElement.h"
#include "ui/ingame/boosts/BoostLesson.h"

REGISTER_COMPONENT(UIBase_Game, UIBase, _comboLayer, _boostLayer, _comboBaseTr, _comboNumText, _manualBoostElements,
                   _menuButton, _pauseButton)

namespace {

// Row i belongs to slot i, because RegisterTutorial pairs them by index. The order here must
// therefore follow the order of _manualBoostElements: "PatienceUp" at index 1 goes with the second
// slot.
constexpr BoostLesson::Row LESSONS{{{"MassUnit", E_TutorialType::SelectBoostSlot1},
                                    {"PatienceUp", E_TutorialType::SelectBoostSlot2},
                                    {"MergeStep", E_TutorialType::SelectBoostSlot3}}};

// Aiming a boost ends in RUN, so it must not begin during the opening or after the stage is decided.
bool IsPlaying() {
    return GameScene::Inst->GameState() == E_GameState::RUN;
}

// A slot in a state other than Ready or NeedBuy ignores the tap.
void OnClickManualBoost(BoostElement* slot) {
    if (slot->State() == BoostElement::E_BoostElemState::Ready) {
        GameScene::Inst->Boost->OnClickManualBoost(slot, slot->Data()->ItemData_Default);
    } else if (slot->State() == BoostElement::E_BoostElemState::NeedBuy) {
        slot->ShowBuyPopup();
    }
}

}  // namespace

void UIBase_Game::OnUIInit() {
    _menuButton->SetListener([this] { OnClick_Menu(); });
    _pauseButton->SetListener([this] { OnClick_Pause(); });
    SetManuaulBoost();
}

void UIBase_Game::OnUIOpen() {
    OnComboExit();
    for (BoostElement* slot : _manualBoostElements) slot->OnOffRunningAnim(false);
    SetBoosterActive(true);
    SetMenuBtnActive(true);
    SetPauseBtnActive(true);
}

void UIBase_Game::SetManuaulBoost() {
    _manualBoostData = TableUtil::GetBoostElemDataGroupPerType(E_BoostType::Manual);
    for (size_t i = 0; i < _manualBoostElements.size(); ++i) {
        BoostElement* slot = _manualBoostElements[i];
        // The number of slots and the number of data rows can differ. With 3 slots and 2 rows the
        // third slot is hidden and left unset; with 4 rows the fourth has no slot and isn't shown.
        slot->SetActive(i < _manualBoostData.size());
        if (i >= _manualBoostData.size()) continue;
        // A tutorial in progress lets the tap through in any game state; otherwise the state must
        // be RUN.
        slot->Set(this, GameScene::Inst->GetStageIndex(), _manualBoostData[i], [](BoostElement* tapped) {
            if (IsPlaying() || TutorialManager::Inst->IsProgressTutorial()) OnClickManualBoost(tapped);
        });
        slot->Refresh();
    }
    RegisterTutorial();
}

void UIBase_Game::RegisterTutorial() {
    TutorialManager& tutorial = *TutorialManager::Inst;
    for (size_t i = 0; i < LESSONS.size(); ++i) {
        // at() throws when there are fewer slots than lessons, so the component needs a slot for
        // each lesson, even if the data leaves that slot hidden.
        BoostElement* slot = _manualBoostElements.at(i);
        tutorial.AddTutorialTrans(LESSONS[i].select, slot->GetNode());
        // The slot pointer is captured by value, since the loop variable is gone by the time the
        // event fires.
        tutorial.TutorialEvents[LESSONS[i].select] = Bind(slot, [slot] {
            slot->SetSelected(true);
            slot->ClickAsReady();
        });
    }
    // FindAppearing returns the row of the boost to unlock, which is also its slot index. A
    // negative result unlocks nothing.
    tutorial.TutorialEvents[E_TutorialType::AppearBoost] = Bind(this, [this] {
        if (const int index = BoostLesson::FindAppearing(LESSONS); index >= 0)
            _manualBoostElements[index]->SetLocked(false);
    });
}

void UIBase_Game::RefreshManualBoost() {
    for (BoostElement* slot : _manualBoostElements) slot->Refresh();
}

void UIBase_Game::OnComboAdd(int comboCount) {
    _comboLayer->SetActive(true);
    _comboNumText->SetString(ToText(comboCount));
    // Showing it anew replays its animation.
    _comboBaseTr->SetActive(false);
    _comboBaseTr->SetActive(true);
}

void UIBase_Game::OnComboExit() {
    _comboLayer->SetActive(false);
}

void UIBase_Game::SetBoosterActive(bool isShown) {
    _boostLayer->SetActive(isShown);
}

void UIBase_Game::SetMenuBtnActive(bool isShown) {
    _menuButton->SetActive(isShown);
}

void UIBase_Game::SetPauseBtnActive(bool isShown) {
    _pauseButton->SetActive(isShown);
}

void UIBase_Game::OnClick_Pause() {
    UIManager::Inst->ShowPopupUI("UI_Popup_Game_Pause", E_UIDir::Game);
}

void UIBase_Game::OnClick_Menu() {
    const Table_Stage_Data* stage = GameScene::Inst->StageData;
    // Without a stage, or without a table row for its theme, the tap does nothing.
    if (!stage || !TableManager::Theme->Find(stage->Theme)) return;
    const GameData& data = *GameScene::Inst->Data;
    UIManager::Inst->ShowPopupUI("UI_Popup_Game_Menu", E_UIDir::Game,
                                 {{"FoodID", data.GetUnitTypeGroupID(E_MergeType::Food)},
                                  {"DrinkID", data.GetUnitTypeGroupID(E_MergeType::Drink)}});
}
