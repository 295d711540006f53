/*
 * Shows a season pass mission with its progress, reward and claim state. SetUI stores the mission,
 * fills the shared parts and then branches: the recipe chain works out its progress from a running
 * total, while a daily mission reads its own record. Both end in ShowProgress, which sets the bar,
 * the text, the animation and the button. A click reports the type and mission stored last.
 */
#include "ui/shop/passes/SeasonMissionElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "ui/framework/UIBase.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Season.h"

using E_Atlas = ResourceManager::E_Atlas;

namespace {

constexpr int DONE = 91000;

}  // namespace

REGISTER_COMPONENT(SeasonMissionElements, BaseElements, clearObject, progressText, Optional(progressText_Value),
                   progressBar, animator)

void SeasonMissionElements::SetUI(E_SeasonPassMissionType type, const UD_SeasonMission& record,
                                  const Table_SeasonPassMission_Data* mission, const ClickCallback& onClick) {
    _data = record;
    _type = type;
    _missionData = mission;
    // Only the first call installs the listener and the callback. The listener reads `_type` and
    // `_missionData` on the click, so later fills still reach it.
    if (!std::exchange(_init, true)) {
        _onClickCB = onClick;
        button->SetListener(WhileOpened(this, [this] { Invoke(_onClickCB, _type, _missionData); }));
    }
    // The fields are stored even without a mission, but the cell is hidden and nothing below may
    // read the null row.
    ActiveUI(mission != nullptr);
    if (!mission) return;

    Util::SetSprite(icon, E_Atlas::Icon_Common, mission->Icon);
    progressText->SetText(Format(Util::GetDes(mission->Name), mission->Value1));
    const auto rewards = TableUtil::GetShopPackages(mission->RewardId);
    button->EnablePrice(!rewards.empty());
    if (!rewards.empty()) {
        if (const Table_Item_Data* item = TableManager::Item->Require(rewards.front()->ItemId))
            button->SetPriceIcon(E_Atlas::Icon_Common, item->Icon);
        button->PriceText()->SetString(ToText(rewards.front()->ItemValue));
    }
    // This comes after the price is set, because ShowDailyMission replaces the price text and icon
    // with its own.
    type == E_SeasonPassMissionType::CompleteBread ? ShowRecipeMission() : ShowDailyMission();
}

// The chain keeps one count, of which the links already claimed have used up their share.
void SeasonMissionElements::ShowRecipeMission() {
    const int achieve = UserDataManager::Inst->Season->GetAchieve();
    // With a total of 12, of which claimed links used 10, a next target of 5 shows 2/5. Points
    // beyond a target carry over to the next link.
    const int progress = _data.missioncount - TableUtil::GetMainSeasonMissionAchieve(achieve);
    const int target = TableUtil::GetMainSeasonMissionData(achieve)->Value1;
    ShowProgress(progress, target, false, progress >= target);
}

void SeasonMissionElements::ShowDailyMission() {
    button->PriceText()->SetString("1");
    button->SetPriceIcon(E_Atlas::Icon_Common, _data.isreward ? "UI_Checkmark" : "Icon_SeasonPass_Coin");
    ShowProgress(_data.missioncount, _missionData->Value1, _data.isreward,
                 UserDataManager::Inst->Season->CheckMissionClear(_type));
}

void SeasonMissionElements::ShowProgress(int progress, int target, bool isreward, bool isclear) {
    // A target of 0 with no progress counts as full and so is never divided by. Otherwise 3 of 5
    // sets the bar to 0.6, which needs the casts to avoid integer division.
    const bool isFull = progress >= target;
    progressBar->SetValue(isFull ? 1 : static_cast<float>(progress) / static_cast<float>(target));
    Util::SetTextString(progressText_Value, isFull ? Util::GetDes(DONE) : Format("{0}/{1}", progress, target));
    clearObject->SetActive(isreward);
    SetRewardAnimator(isreward, isclear);
    ShopCommon::SetAvailable(button, isclear && !isreward);
}

void SeasonMissionElements::SetRewardAnimator(bool isreward, bool isclear) {
    // A claimed mission gives 10 even though it is also cleared, so `isreward` is tested first; 1
    // means ready to claim and 0 still open.
    animator->SetInteger("Reward", isreward ? 10 : isclear ? 1 : 0);
}

void SeasonMissionElements::SetBreadIcon(const Table_Merge_Data* bread) {
    // SetUI puts the mission's icon back, so call this after it. Without a bread that icon stays.
    if (bread) Util::SetSprite(icon, E_Atlas::Icon_Unit_Cook, ToText(bread->Icon));
}
