/*
 * Fills one step of a pass track, with the same layout for the monthly, season and theme pass.
 * Each public setter wraps its own pass in a small function that asks the user data whether a side
 * is reached, fills that cell and returns the answer. Fill runs this function for the free and
 * then the premium cell, and uses both answers for the step's progress mark.
 */
#include "ui/shop/passes/MonthRewardElements.h"

#include "data/tables/Records.h"
#include "engine/core/Format.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_ThemeReward.h"

REGISTER_COMPONENT(MonthRewardElements, BaseElements, rewardFreeElements, rewardPremiumeElements, levelText,
                   progressObject)

void MonthRewardElements::SetMonthReward(Step row, const PassTrack& track, int missionId, bool owned,
                                         const ClaimCallback& onClaim) {
    // The references captured here are safe to use because Fill calls the function before it
    // returns and doesn't store it.
    Fill(row, [&](MonthRewardItemElements& cell, bool premium) {
        const bool able = UserDataManager::Inst->MonthReward->AbleRewardItem(row->Index, row->Step, premium, track);
        cell.SetMonethRewardUI(row, missionId, premium, owned, able, onClaim);
        return able;
    });
}

void MonthRewardElements::SetSeasonReward(Step row, const PassTrack& track, int missionId, bool owned,
                                          const ClaimCallback& onClaim) {
    Fill(row, [&](MonthRewardItemElements& cell, bool premium) {
        const bool able = UserDataManager::Inst->Season->AbleRewardItem(row->Index, row->Step, premium, track);
        cell.SetSeasonRewardUI(row, missionId, premium, owned, able, onClaim);
        return able;
    });
}

void MonthRewardElements::SetThemeReward(Step row, const PassTrack& track, int missionId, int points, int theme,
                                         bool owned, const ClaimCallback& onClaim) {
    Fill(row, [&](MonthRewardItemElements& cell, bool premium) {
        // The theme pass is asked with the points and the theme as well, both supplied by the
        // caller.
        const bool able =
            UserDataManager::Inst->themeReward->AbleRewardItem(row->Index, row->Step, premium, points, theme, track);
        cell.SetThemeRewardUI(row, missionId, theme, premium, owned, able, onClaim);
        return able;
    });
}

void MonthRewardElements::Fill(Step row, const std::function<bool(MonthRewardItemElements&, bool)>& fillCell) {
    // Both results are stored before they are combined. Calling fillCell inside the `||` would
    // skip the premium cell whenever the free side is reached.
    const bool isFreeAble = fillCell(*rewardFreeElements, false);
    const bool isPremiumAble = fillCell(*rewardPremiumeElements, true);
    levelText->SetText(ToText(row->Step));
    progressObject->SetActive(isFreeAble || isPremiumAble);
}
