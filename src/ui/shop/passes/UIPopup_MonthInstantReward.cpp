/*
 * Shows a past month's pass and grants its unclaimed rewards when the popup closes. SetUI collects
 * the rewards and fills the cells; RecieveReward pays them out and then resets the pass.
 */
#include "ui/shop/passes/UIPopup_MonthInstantReward.h"

#include "app/TimeManager.h"
#include "data/TableUtil.h"
#include "data/tables/Records.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_MonthReward.h"

REGISTER_COMPONENT(UIPopup_MonthInstantReward, UIPopup, recipeElements)

void UIPopup_MonthInstantReward::SetUI() {
    // The last visit's own stamp has moved on to today by the time any screen opens.
    const int month = TimeManager::Inst->GetSaveTime(TimeManager::TimerType::LastMonthlyUnReceivedTime).Month();
    _seasonPassRewardList = UserDataManager::Inst->MonthReward->GetAllLastSeasonPassReward(month);

    const auto* pass = TableUtil::GetSeasonPassCtrlData(month, E_SeasonCondition::Month);
    // Without a pass for that month the track is empty and no cell is filled.
    const PassTrack track = pass ? TableUtil::GetSeasonPassDataList(pass->Reward) : PassTrack();
    const bool owned = UserDataManager::Inst->Goods->HasMonthlyPass();
    for (size_t i = 0; i < std::min(track.size(), recipeElements.size()); ++i)
        recipeElements[i]->SetUI(track[i], owned);
}

void UIPopup_MonthInstantReward::RecieveReward() {
    const UserDataManager& user = *UserDataManager::Inst;
    // Taking the list out of the member leaves nothing to grant a second time. The reset follows
    // the loop, and runs even if the list was empty.
    for (const Table_SeasonPass_Data* row : std::exchange(_seasonPassRewardList, {}))
        user.MonthReward->RecieveReward(row, user.Goods->HasMonthlyPass());
    user.MonthReward->ResetMonthReward();
}
