/*
 * Fills the card of a lost stage and routes the ways out of it. Upgrade and plain closing both
 * leave through GameScene::ExitGameScene, the former with a flag for the next scene. Retry stays:
 * it pays a heart, reserves the picked boosts and restarts the stage once the popup has closed.
 */
#include "ui/ingame/stage/UIPopup_GameFail.h"

#include "data/TableManager.h"
#include "engine/core/Format.h"
#include "game/kitchen/BoostHandler.h"
#include "game/stage/GameScene.h"
#include "ui/framework/widgets/UIText.h"

REGISTER_COMPONENT(UIPopup_GameFail, StageCardPopup, _failTypeSuccess, _failTypeFail, _upgradeButton, _retryButton)

void UIPopup_GameFail::OnUIInit() {
    StageCardPopup::OnUIInit();
    _upgradeButton->SetListener(WhileOpened(this, [this] { OnClick_Upgrade(); }));
    _retryButton->SetListener(WhileOpened(this, [this] { OnClick_Retry(); }));
}

void UIPopup_GameFail::OnUIOpen() {
    const Table_Stage_Data* stage = GameScene::Inst->StageData;
    if (stage) SetStageInfo(*stage, GetParam<int>("MissionCount"), GetParam<bool>("IsFailType"));
    SetBoosterElems(stage ? stage->Index : 0);
}

// Only the animated close comes here, so a retry stays in the scene.
void UIPopup_GameFail::OnUIClose() {
    GameScene::Inst->ExitGameScene();
}

void UIPopup_GameFail::SetStageInfo(const Table_Stage_Data& stage, int missionCount, bool isFailType) {
    StageCardPopup::SetStageInfo(stage);
    // With 7 of 10 reached, the 7 is drawn in red; a count of 10 or more stays plain.
    const bool isShort = missionCount < stage.MissionValue;
    _missionText->SetString(
        Format(isShort ? "<color=#FF3F68>{0}</color>/{1}" : "{0}/{1}", missionCount, stage.MissionValue));
    _failTypeFail->SetActive(isFailType);
    _failTypeSuccess->SetActive(!isFailType);
}

void UIPopup_GameFail::OnClick_Retry() {
    // The boosts are reserved before the close, because RestartGame runs from its callback. The
    // false skips the animated close and so OnUIClose, which would leave the scene.
    SpendHeart([this] {
        GameScene::Inst->Boost->ReserveAutoBoost(GetSelectedAutoBoostItems());
        CloseUI([] { GameScene::Inst->RestartGame(); }, false);
    });
}

void UIPopup_GameFail::OnClick_Upgrade() {
    GameScene::Inst->ExitGameScene({{"IsUpgrade", true}});
}
