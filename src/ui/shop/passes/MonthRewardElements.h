#pragma once

#include "ui/shop/passes/MonthRewardItemElements.h"
#include "userdata/PassTrack.h"

// One step on the track of any of the three passes: its number between a free and a premium cell.
class MonthRewardElements : public BaseElements {
    COMPONENT(MonthRewardElements)

public:
    using Step = MonthRewardItemElements::Step;
    using ClaimCallback = MonthRewardItemElements::ClaimCallback;

    void SetMonthReward(Step row, const PassTrack& track, int missionId, bool owned, const ClaimCallback& onClaim);
    void SetSeasonReward(Step row, const PassTrack& track, int missionId, bool owned, const ClaimCallback& onClaim);
    void SetThemeReward(Step row, const PassTrack& track, int missionId, int points, int theme, bool owned,
                        const ClaimCallback& onClaim);
    void PlayUnLockAnimation() { rewardPremiumeElements->PlayUnLockAnimation(); }

private:
    // `fillCell` answers whether that side of the step is reached.
    void Fill(Step row, const std::function<bool(MonthRewardItemElements& cell, bool premium)>& fillCell);

    Handle<MonthRewardItemElements> rewardFreeElements;
    Handle<MonthRewardItemElements> rewardPremiumeElements;
    Handle<Text> levelText;
    Handle<Node> progressObject;
};
