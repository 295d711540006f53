/*
 * Fills the stage card from a stage row and handles the heart payment for the popups built on it.
 * Goal, mission and fail condition follow one pattern: the area is hidden when the type is None,
 * and its contents are set regardless. SpendHeart leaves what follows the payment to its caller.
 */
#include "ui/ingame/stage/StageCardPopup.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/ingame/goods/UIPopup_GoodsInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(StageCardPopup, AutoBoostPopup, _titleText, _difficultyArea, _difficultyText, _endArea, _endIcon,
                   _endText, _missionArea, _missionIcon, _missionText, _failArea, _failTypeIcon)

void StageCardPopup::SetStageInfo(const Table_Stage_Data& stage) {
    _titleText->SetString(StageTitle(stage));
    TableUtil::Stage_SetStageDifficult(_difficultyArea, _difficultyText, _uiAnimator.GetAnimator(),
                                       stage.StageDifficult);

    _endArea->SetActive(stage.EndType != E_StageEndType::None);
    TableUtil::Stage_SetEndSprite(_endIcon, stage.EndType);
    TableUtil::Stage_SetEndText(_endText, stage.EndType, stage.EndValue);

    _missionArea->SetActive(stage.MissionType != E_StageMissionType::None);
    TableUtil::Stage_SetMissionSprite(_missionIcon, stage.MissionType);
    // A value of zero or less means that the mission has no limit, so 0 shows the infinity sign
    // and 12 shows "12".
    _missionText->SetString(stage.MissionValue > 0 ? ToText(stage.MissionValue) : "∞");

    _failArea->SetActive(stage.FailType != E_StageFailType::None);
    TableUtil::Stage_SetFailSprite(_failTypeIcon, stage.FailType);
}

void StageCardPopup::SpendHeart(const Action& onPaid) {
    UserData_Goods& goods = *UserDataManager::Inst->Goods;
    // Without a heart the info popup opens and no payment is attempted.
    if (!goods.HasGoods(E_Item::Heart, 1)) return UIPopup_GoodsInfo::Show(E_Item::Heart);
    goods.MinusGoods(E_Item::Heart, 1,
                     [&](E_Item, int, bool isPaid) { isPaid ? onPaid() : UIPopup_GoodsInfo::Show(E_Item::Heart); });
}
