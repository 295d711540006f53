/*
 * Turns the running stage's table row into three goal lines: what ends it, what must be reached
 * and what loses it. OnUIOpen fetches the row and SetStageInfo fills one area after another, each
 * with a visibility flag, an icon and a text built from a localized pattern. Nothing is kept
 * between openings, so every text is written again each time.
 */
#include "ui/ingame/stage/UIPopup_GameMission.h"

#include "app/SoundManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"
#include "game/stage/GameScene.h"
#include "ui/framework/widgets/UIText.h"

REGISTER_COMPONENT(UIPopup_GameMission, UIPopup, _autoCloseTime, _missionArea, _missionIcon, _missionText, _endArea,
                   _endIcon, _endText, _failArea, _failIcon, _failText)

namespace {

// Text ids for Util::GetDes. The ones used with Format carry the number in a {0} placeholder.
constexpr int GOAL_STRING = 2004;
constexpr int CUSTOMERS_STRING = 2011;
constexpr int SECONDS_STRING = 2012;
constexpr int NO_BURN_STRING = 2021;
constexpr int NO_ANGRY_STRING = 2022;
constexpr int NO_TARGET_STRING = 11008;

}  // namespace

void UIPopup_GameMission::OnUIOpen() {
    SoundManager::Inst->PlaySFX("ui_new_menu");
    const Table_Stage_Data* stage = GameScene::Inst ? GameScene::Inst->StageData : nullptr;
    // Without a scene or a stage, a default row stands in, so SetStageInfo needs no null checks.
    SetStageInfo(stage ? *stage : Table_Stage_Data{});
}

void UIPopup_GameMission::SetStageInfo(const Table_Stage_Data& stage) {
    _endArea->SetActive(stage.EndType != E_StageEndType::None);
    TableUtil::Stage_SetEndSprite(_endIcon, stage.EndType);
    SetEndText(stage.EndType, stage.EndValue);

    _missionArea->SetActive(stage.MissionType != E_StageMissionType::None);
    TableUtil::Stage_SetMissionSprite(_missionIcon, stage.MissionType);
    SetMissionText(stage.MissionValue);

    _failArea->SetActive(stage.FailType != E_StageFailType::None);
    TableUtil::Stage_SetFailSprite(_failIcon, stage.FailType);
    SetFailText(stage.FailType);
}

void UIPopup_GameMission::SetEndText(E_StageEndType type, int value) {
    // End types without a pattern of their own show the bare number, so 30 reads "30".
    std::string pattern = "{0}";
    if (type == E_StageEndType::Customer) pattern = Util::GetDes(CUSTOMERS_STRING);
    if (type == E_StageEndType::Time) pattern = Util::GetDes(SECONDS_STRING);
    _endText->SetString(Format(pattern, value));
}

void UIPopup_GameMission::SetMissionText(int value) {
    // A bonus stage has no target to reach.
    _missionText->SetString(Format(Util::GetDes(value > 0 ? GOAL_STRING : NO_TARGET_STRING), value));
}

void UIPopup_GameMission::SetFailText(E_StageFailType type) {
    // Stays empty for other fail types, which also clears the text of an earlier opening.
    std::string text;
    if (type == E_StageFailType::NoAngry) text = Util::GetDes(NO_ANGRY_STRING);
    if (type == E_StageFailType::NoBurn) text = Util::GetDes(NO_BURN_STRING);
    _failText->SetString(text);
}
