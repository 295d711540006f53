#pragma once

#include "data/RewardInfo.h"
#include "engine/core/DateTime.h"
#include "userdata/PassTrack.h"
#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_MonthReward.h"

// The claims on the monthly pass, which are cleared once a finished month's leftovers have been handed out. A
// `rowIndex` is a SeasonPass row.
class UserData_MonthReward : public UserDataBase<UserJson_MonthReward> {
public:
    // The pass points.
    int GetMissionCount() const;
    // Adds `value` points; 0 or less clears them. The second argument is ignored.
    void UpdateMissionCount(int value, int = 0);

    bool IsFreeReward(int rowIndex) const;
    bool IsPremiumReward(int rowIndex) const;
    void UpdateFreeReward(int rowIndex);
    void UpdatePremiumReward(int rowIndex);
    // Raises `MissionClearID`, and says whether it did.
    bool UpdateMissionID(int target);
    // Grants one side of a step and marks it as taken.
    void RecieveReward(const Table_SeasonPass_Data* row, bool premium);

    // Whether the step is reached, or that side of it already taken.
    bool AbleRewardItem(int rowIndex, int step, bool premium, const PassTrack& track) const;
    // How many steps are reached.
    int GetTargetStep(const PassTrack& track) const;
    // The points beyond those that reach the step; negative before it.
    int GetRemainPoint(int step, const PassTrack& track) const;

    // On the pass of that date's month.
    std::vector<RewardInfo> GetUnReceivedPassRewards(DateTime date) const;
    // The steps above `MissionClearID` that the points would reach if those were the whole track.
    PassTrack GetAllLastSeasonPassReward(int month) const;
    void ResetMonthReward();
};
