/*
 * Keeps a stage's end condition, mission progress and fail condition on display. It registers as a
 * state listener at initialisation, and the RESET state empties the gauges and then picks the
 * icons and visible areas from the stage's data. The texts and the mission gauge then wait for
 * callers to push new values in.
 */
#include "ui/ingame/hud/UIBase_Game_Status.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"
#include "game/stage/GameScene.h"

REGISTER_COMPONENT(UIBase_Game_Status, UIBase, _endArea, _endStatusBar, _missionArea, _missionStatusBar, _failArea,
                   _failTypeIcon)

void UIBase_Game_Status::OnUIInit() {
    Util::SetActive(_endStatusBar.Bar, false);
    GameScene::Inst->AddStateListeners(this);
}

void UIBase_Game_Status::OnGameStageChange(E_GameState state) {
    if (state == E_GameState::RESET) ResetGameInfo();
}

void UIBase_Game_Status::ResetGameInfo() {
    FillStatusBar(_endStatusBar, 0, 0);
    FillStatusBar(_missionStatusBar, 0, 0);

    const Table_Stage_Data* stage = GameScene::Inst->StageData;
    // The gauges are already empty at this point; without a stage the areas and icons stay as they
    // were.
    if (!stage) return;
    _endArea->SetActive(stage->EndType != E_StageEndType::None);
    TableUtil::Stage_SetEndSprite(_endStatusBar.Icon, stage->EndType);
    _missionArea->SetActive(stage->MissionType != E_StageMissionType::None);
    TableUtil::Stage_SetMissionSprite(_missionStatusBar.Icon, stage->MissionType);
    _failArea->SetActive(stage->FailType != E_StageFailType::None);
    TableUtil::Stage_SetFailSprite(_failTypeIcon, stage->FailType);
}

void UIBase_Game_Status::UpdateMissionUI(std::string text) {
    _missionStatusBar.ValueText->SetString(std::move(text));
}

void UIBase_Game_Status::UpdateEndUI(E_StageEndType type, int value, int target) {
    // The display counts down: a value of 50 against a target of 180 leaves 130, written as
    // minutes and seconds for Time and as a plain number for other types.
    const int left = target - value;
    _endStatusBar.ValueText->SetString(type == E_StageEndType::Time
                                           ? Util::GetTimeString(left, {Util::E_TimeUnit::MIN, Util::E_TimeUnit::SEC})
                                           : ToText(left));
}

void UIBase_Game_Status::FillStatusBar(const StatusBar& bar, int value, int target) {
    // Raising the target to at least 1 makes the reset call with 0 and 0 give an empty bar instead
    // of dividing zero by zero. The casts keep the fraction: 3 of 12 fills 0.25, where integer
    // division would give 0.
    Util::FillImage(bar.Bar, static_cast<float>(value) / static_cast<float>(std::max(target, 1)));
}
