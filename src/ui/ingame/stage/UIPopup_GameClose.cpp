/*
 * Leaves the game scene when the player confirms, and the button answers only while the popup is
 * opened.
 */
#include "ui/ingame/stage/UIPopup_GameClose.h"

#include "game/stage/GameScene.h"

REGISTER_COMPONENT(UIPopup_GameClose, UIPopup, _confirmButton)

void UIPopup_GameClose::OnUIInit() {
    UIPopup::OnUIInit();
    _confirmButton->SetListener(WhileOpened(this, [this] { OnClick_Confirm(); }));
}

void UIPopup_GameClose::OnClick_Confirm() {
    GameScene::Inst->ExitGameScene();
}
