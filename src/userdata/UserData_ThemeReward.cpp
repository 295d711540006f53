/*
 * Keeps the pass claims of each theme as lists of rows, one for the free side and one for the
 * premium side, beside the highest clear ID. Points are read from Goods, or passed in by the
 * caller. RecieveReward grants first, then records the claim and raises the ID; the queries
 * combine those claims with the points.
 */
#include "userdata/UserData_ThemeReward.h"

#include "data/TableUtil.h"
#include "userdata/Counting.h"
#include "userdata/PassRules.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace {

bool IsListed(const OrderedMap<int, std::vector<int>>& claims, int theme, int rowIndex) {
    const std::vector<int>* rows = claims.TryGet(theme);
    return rows && std::ranges::count(*rows, rowIndex) > 0;
}

}  // namespace

int UserData_ThemeReward::GetMissionCount(int pointsItem) const {
    return UserDataManager::Inst->Goods->GetItem(pointsItem);
}

int UserData_ThemeReward::GetMissionClearID(int theme) const {
    return CountOf(_data.MissionClearID, theme);
}

bool UserData_ThemeReward::IsFreeReward(int rowIndex, int theme) const {
    return IsListed(_data.FreeRewardCheck, theme, rowIndex);
}

bool UserData_ThemeReward::IsPremiumReward(int rowIndex, int theme) const {
    return IsListed(_data.PremiumeRewardCheck, theme, rowIndex);
}

// The check keeps each row in the list once, which GetRewardedCount relies on when it takes the
// list's size as the number of rewards.
void UserData_ThemeReward::UpdateFreeReward(int rowIndex, int theme) {
    if (!IsFreeReward(rowIndex, theme)) _data.FreeRewardCheck[theme].push_back(rowIndex);
    Save();
}

void UserData_ThemeReward::UpdatePremiumReward(int rowIndex, int theme) {
    if (!IsPremiumReward(rowIndex, theme)) _data.PremiumeRewardCheck[theme].push_back(rowIndex);
    Save();
}

void UserData_ThemeReward::UpdateMissionID(int target, int theme) {
    // A theme's first ID is stored whatever its value; after that only a higher one is.
    if (_data.MissionClearID.contains(theme) && target <= GetMissionClearID(theme)) return;
    _data.MissionClearID[theme] = target;
    Save();
}

int UserData_ThemeReward::GetRewardedCount(int theme) const {
    const std::vector<int>* rows = _data.FreeRewardCheck.TryGet(theme);
    return rows ? static_cast<int>(rows->size()) : 0;
}

void UserData_ThemeReward::RecieveReward(const Table_SeasonPass_Data* row, int theme, bool premium) {
    // A refused grant leaves no claim behind, so the reward can still be taken later.
    if (!PassRules::Grant(row, premium)) return;
    premium ? UpdatePremiumReward(row->Index, theme) : UpdateFreeReward(row->Index, theme);
    // Claiming step 4 raises the ID to 5; claiming step 2 afterwards leaves it at 5.
    UpdateMissionID(row->Step + 1, theme);
}

bool UserData_ThemeReward::AbleRewardItem(int rowIndex, int step, bool premium, int points, int theme,
                                          const PassTrack& track) const {
    const bool isTaken = premium ? IsPremiumReward(rowIndex, theme) : IsFreeReward(rowIndex, theme);
    return isTaken || points >= PassRules::PointsUpTo(step, track);
}

// With steps of 10, 20 and 30 points, 10 points give position 0, 11 to 30 give 1, and more give 2.
// The last step's own amount is not looked at, since the loop stops before it.
int UserData_ThemeReward::GetTargetStep(const PassTrack& track, int pointsItem, int /*theme*/) const {
    const int points = GetMissionCount(pointsItem);
    const int last = static_cast<int>(track.size()) - 1;
    int needed = 0;
    for (int position = 0; position < last; ++position) {
        needed += track[position]->StepQnt;
        if (needed >= points) return position;
    }
    return last;
}

int UserData_ThemeReward::GetRemainPoint(int step, int pointsItem, int theme, const PassTrack& track) const {
    // A step counts as claimed if either side was taken. With 50 points and claimed steps of 10
    // and 20, 20 remain.
    const auto isClaimed = [&](int row) { return IsFreeReward(row, theme) || IsPremiumReward(row, theme); };
    return AddCounts(GetMissionCount(pointsItem), -PassRules::PointsUpTo(step, track, isClaimed));
}

// The theme's control row names the points item and the reward track; without one the list is
// empty.
std::vector<RewardInfo> UserData_ThemeReward::GetUnReceivedPassRewards(int theme) const {
    const Table_SeasonPassCtrl_Data* control = TableUtil::GetSeasonPassCtrlData(theme, E_SeasonCondition::Theme);
    if (!control) return {};
    return TableUtil::GetPassReceivePossibleList(
        UserDataManager::Inst->Goods->HasThemePass(theme), GetMissionCount(control->Item),
        TableUtil::GetSeasonPassDataList(control->Reward), [&](int row) { return IsFreeReward(row, theme); },
        [&](int row) { return IsPremiumReward(row, theme); });
}
