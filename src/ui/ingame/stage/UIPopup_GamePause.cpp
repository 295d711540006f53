/*
 * Connects the pause popup to the sound settings, the exit popup and the boost slots inherited
 * from AutoBoostPopup. Boosts picked here are only marked on their slots while the popup is open.
 * OnUICloseEnd then hands them to the boost handler and resumes the stage. Boosts already running
 * are shown as selected and cannot be toggled.
 */
#include "ui/ingame/stage/UIPopup_GamePause.h"

#include "app/SoundManager.h"
#include "data/TableManager.h"
#include "game/kitchen/BoostHandler.h"
#include "game/stage/GameScene.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UISwitch.h"
#include "ui/framework/widgets/UIText.h"

REGISTER_COMPONENT(UIPopup_GamePause, AutoBoostPopup, _titleText, _bgmSwitch, _sfxSwitch, _exitButton, _resumeButton)

namespace {

// Compares by the boost's attribute, not by the item in the slot.
bool IsRunning(const BoostElement& slot) {
    return GameScene::Inst->Boost->IsBoostRunning(slot.Data()->BoostData->Attribute);
}

}  // namespace

void UIPopup_GamePause::OnUIInit() {
    AutoBoostPopup::OnUIInit();
    _exitButton->SetListener(WhileOpened(this, [this] { OnClick_Exit(); }));
    _resumeButton->SetListener([this] { OnClick_Resume(); });
    _bgmSwitch->SetSwitchAction([this](bool isOn) { OnSwitch_BGM(isOn); });
    _sfxSwitch->SetSwitchAction([this](bool isOn) { OnSwitch_SFX(isOn); });
}

void UIPopup_GamePause::OnUIOpen() {
    SetSoundToggle();
    const Table_Stage_Data* stage = GameScene::Inst->StageData;
    if (stage) _titleText->SetString(StageTitle(*stage));
    SetBoosterElems(stage ? stage->Index : 0);
}

void UIPopup_GamePause::OnUICloseEnd() {
    // The boosts are added before Resume, so the stage goes on with them already in place.
    _boosterElements.Execute([](int, BoostElement* slot) {
        if (slot->IsSelected()) GameScene::Inst->Boost->AddAutoBoostByItem(slot->ItemData());
    });
    GameScene::Inst->Resume();
}

void UIPopup_GamePause::OnClickBoost(BoostElement* slot) {
    // A running boost ignores the tap, which keeps the selection that RefreshBoost gave it.
    if (!IsRunning(*slot)) AutoBoostPopup::OnClickBoost(slot);
}

void UIPopup_GamePause::RefreshBoost(BoostElement* slot) {
    // Refresh comes first, because the state and selection set below must override what it works
    // out from the item.
    slot->Refresh();
    if (!IsRunning(*slot)) return;
    slot->ApplyState(BoostElement::E_BoostElemState::Ready);
    slot->SetSelected(true);
}

void UIPopup_GamePause::SetSoundToggle() {
    // The switches mean "on" while SoundManager stores "muted", so the value is inverted here and
    // again in both switch handlers.
    _bgmSwitch->Set(!SoundManager::Inst->IsBGMMuted());
    _sfxSwitch->Set(!SoundManager::Inst->IsSFXMuted());
}

void UIPopup_GamePause::OnSwitch_BGM(bool isOn) {
    SoundManager::Inst->MuteBGM(!isOn);
}

void UIPopup_GamePause::OnSwitch_SFX(bool isOn) {
    SoundManager::Inst->MuteSFX(!isOn);
}

void UIPopup_GamePause::OnClick_Exit() {
    // Opens a further popup on top; this one stays open and the stage stays held.
    UIManager::Inst->ShowPopupUI("UI_Popup_Game_Close", E_UIDir::Game);
}
