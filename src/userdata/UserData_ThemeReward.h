#pragma once

#include "data/RewardInfo.h"
#include "userdata/PassTrack.h"
#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_ThemeReward.h"

// The claims on each theme's pass, kept for good. A `rowIndex` is a SeasonPass row; a `pointsItem` is the item whose
// amount is that pass's points.
class UserData_ThemeReward : public UserDataBase<UserJson_ThemeReward> {
public:
    int GetMissionCount(int pointsItem) const;
    // The highest claimed step + 1.
    int GetMissionClearID(int theme) const;

    bool IsFreeReward(int rowIndex, int theme) const;
    bool IsPremiumReward(int rowIndex, int theme) const;
    void UpdateFreeReward(int rowIndex, int theme);
    void UpdatePremiumReward(int rowIndex, int theme);
    void UpdateMissionID(int target, int theme);
    // Free rewards taken.
    int GetRewardedCount(int theme) const;
    // Grants one side of a step and marks it as taken.
    void RecieveReward(const Table_SeasonPass_Data* row, int theme, bool premium);

    // Whether the step is reached, or that side of it already taken.
    bool AbleRewardItem(int rowIndex, int step, bool premium, int points, int theme, const PassTrack& track) const;
    // The position of the step being worked on, which includes one just reached; -1 for an empty track.
    int GetTargetStep(const PassTrack& track, int pointsItem, int theme) const;
    // The points less those of the claimed steps up to this one.
    int GetRemainPoint(int step, int pointsItem, int theme, const PassTrack& track) const;
    std::vector<RewardInfo> GetUnReceivedPassRewards(int theme) const;
};
