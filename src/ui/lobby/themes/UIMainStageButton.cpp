/*
 * Shows one stage in the look that matches its state. Init wires the tap, and Set supplies the
 * stage that OnClick hands to the entry popup; without one a tap does nothing.
 */
#include "ui/lobby/themes/UIMainStageButton.h"

#include "data/tables/Records.h"
#include "ui/framework/UIManager.h"

REGISTER_COMPONENT(UIMainStageButton, Component, _stageButtonDictionary, _stageInfoTr, _uiStageText, _uiButton)

void UIMainStageButton::Init() {
    _uiButton->SetListener([this] { OnClick(); });
}

void UIMainStageButton::Set(const Table_Stage_Data* stage, E_StageState state) {
    _stageData = stage;
    // A null stage also hides the button, so the return below keeps it from being read.
    SetActive(stage && state != E_StageState::Error);
    if (!IsActiveSelf()) return;

    for (const ButtonGroup& look : _stageButtonDictionary) {
        look.Object->SetActive(look.State == state);
        if (look.State == state) _stageInfoTr->SetAnchoredPosition(look.InfoPos);
    }
    _uiStageText->SetString(std::to_string(stage->StageNo));
}

void UIMainStageButton::OnClick() {
    if (_stageData)
        UIManager::Inst->ShowPopupUI("UI_Popup_Game_Enter", E_UIDir::Game, {{"StageIndex", _stageData->Index}});
}
