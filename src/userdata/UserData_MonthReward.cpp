/*
 * Runs the monthly reward track, a list of steps that each need some points and offer a free and a
 * premium reward. The points are an item in UserData_Goods, while this record keeps which rewards
 * were taken and the highest step reported. Step questions compare the points with the running
 * total of the steps' needs, so points are never used up by a reward.
 */
#include "userdata/UserData_MonthReward.h"

#include "data/DefineUtil.h"
#include "data/TableUtil.h"
#include "userdata/Counting.h"
#include "userdata/PassRules.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Time.h"

namespace {

PassTrack TrackOf(int month) {
    const Table_SeasonPassCtrl_Data* control = TableUtil::GetSeasonPassCtrlData(month, E_SeasonCondition::Month);
    // A month without a control row gives an empty track, so callers find no steps and need no
    // check of their own.
    return control ? TableUtil::GetSeasonPassDataList(control->Reward) : PassTrack();
}

}  // namespace

int UserData_MonthReward::GetMissionCount() const {
    return UserDataManager::Inst->Goods->GetItem(DefineUtil::ITEMID_MONTHLYITEM);
}

void UserData_MonthReward::UpdateMissionCount(int value, int) {
    PassRules::AddOrClearPoints(DefineUtil::ITEMID_MONTHLYITEM, value);
    Save();
}

bool UserData_MonthReward::IsFreeReward(int rowIndex) const {
    return CountOf(_data.FreeRewardCheck, rowIndex) > 0;
}

bool UserData_MonthReward::IsPremiumReward(int rowIndex) const {
    return CountOf(_data.PremiumeRewardCheck, rowIndex) > 0;
}

void UserData_MonthReward::UpdateFreeReward(int rowIndex) {
    _data.FreeRewardCheck[rowIndex] = PassRules::TAKEN_MARK;
    Save();
}

void UserData_MonthReward::UpdatePremiumReward(int rowIndex) {
    _data.PremiumeRewardCheck[rowIndex] = PassRules::TAKEN_MARK;
    Save();
}

bool UserData_MonthReward::UpdateMissionID(int target) {
    // The stored step only goes up. A repeated or lower target returns false and saves nothing.
    if (target <= _data.MissionClearID) return false;
    _data.MissionClearID = target;
    Save();
    return true;
}

void UserData_MonthReward::RecieveReward(const Table_SeasonPass_Data* row, bool premium) {
    // The mark follows the grant, so a refused grant leaves the reward open for another try.
    if (!PassRules::Grant(row, premium)) return;
    premium ? UpdatePremiumReward(row->Index) : UpdateFreeReward(row->Index);
}

bool UserData_MonthReward::AbleRewardItem(int rowIndex, int step, bool premium, const PassTrack& track) const {
    // Also true for a reward already taken, so it doesn't tell whether there is something left to
    // take.
    return (premium ? IsPremiumReward(rowIndex) : IsFreeReward(rowIndex)) || GetRemainPoint(step, track) >= 0;
}

int UserData_MonthReward::GetTargetStep(const PassTrack& track) const {
    const int points = GetMissionCount();
    int needed = 0;
    int reached = 0;
    for (const Table_SeasonPass_Data* row : track) {
        // StepQnt is what one step adds, not a total. With steps of 10, 20 and 30 and 35 points,
        // the sums are 10, 30 and 60, so two steps are reached.
        needed += row->StepQnt;
        if (needed > points) break;
        ++reached;
    }
    return reached;
}

int UserData_MonthReward::GetRemainPoint(int step, const PassTrack& track) const {
    // Negative while points are missing: 25 points against a need of 30 give -5.
    return AddCounts(GetMissionCount(), -PassRules::PointsUpTo(step, track));
}

std::vector<RewardInfo> UserData_MonthReward::GetUnReceivedPassRewards(DateTime date) const {
    // The pass and the track are those of `date`, but the points are the present ones, so this has
    // to be asked before ResetMonthReward clears them.
    return TableUtil::GetPassReceivePossibleList(
        UserDataManager::Inst->Goods->HasMonthlyPass(date.Month(), date.Year()), GetMissionCount(),
        TrackOf(date.Month()), [this](int row) { return IsFreeReward(row); },
        [this](int row) { return IsPremiumReward(row); });
}

PassTrack UserData_MonthReward::GetAllLastSeasonPassReward(int month) const {
    PassTrack steps = TrackOf(month);
    std::erase_if(steps, [this](const Table_SeasonPass_Data* row) { return row->Step <= _data.MissionClearID; });
    // GetTargetStep never counts more rows than it is given, so this only cuts the end off and
    // adds no null rows.
    steps.resize(GetTargetStep(steps));
    return steps;
}

void UserData_MonthReward::ResetMonthReward() {
    _data = {};
    // The points lie outside this record, so clearing `_data` doesn't reach them. The pass itself
    // is left alone.
    UserDataManager::Inst->Goods->SetItem(DefineUtil::ITEMID_MONTHLYITEM, 0);
    UserDataManager::Inst->Timer->RemoveTime(TimeManager::TimerType::LastMonthlyUnReceivedTime);
    Save();
}
