#pragma once

#include "engine/animation/Animator.h"
#include "ui/framework/widgets/BaseElements.h"
#include "ui/shop/rows/PackageItem.h"

struct Table_SeasonPass_Data;

// The free or the premium cell of a step, on any of the three passes. It can be claimed once its step is reached and,
// on the premium side, the pass is owned.
class MonthRewardItemElements : public BaseElements {
    COMPONENT(MonthRewardItemElements)

public:
    using Step = const Table_SeasonPass_Data*;
    using ClaimCallback = std::function<void(Step row, bool premium)>;

    // `missionId` is the step after the highest one claimed; `able` says that the step is reached.
    void SetMonethRewardUI(Step row, int missionId, bool premium, bool owned, bool able, const ClaimCallback& onClaim);
    void SetSeasonRewardUI(Step row, int missionId, bool premium, bool owned, bool able, const ClaimCallback& onClaim);
    void SetThemeRewardUI(Step row, int missionId, int theme, bool premium, bool owned, bool able,
                          const ClaimCallback& onClaim);

    // Only shows a reward of the monthly pass.
    void SetUI(Step row, bool premium);

    void PlayUnLockAnimation();

private:
    static bool DetermineRewardAvailability(bool premium, bool owned, bool able, bool taken);

    void Fill(Step row, int missionId, bool premium, bool owned, bool able, bool taken, const ClaimCallback& onClaim);
    void SetAmount(Step row, bool premium, int leastShown);
    void UpdateRewardObjects(bool taken, bool isStepEligible, bool premium, bool owned);
    void SetRewardIcon(Step row, bool premium);
    void OnInitialized(Step row, const ClaimCallback& onClaim, bool premium, bool owned, bool taken);

    Handle<Text> _rewardValueText;
    Handle<Node> _rewardChack;
    Handle<Node> _dimObject;
    Handle<Node> _selectObject;
    Handle<Node> _checkObject;
    Handle<Node> _premiumeLockObject;
    Handle<PackageItem> _packageItem;
    Handle<Animator> _animatorUnLock;
    bool _rewardAble = false;
    Step _rewardData = nullptr;
    ClaimCallback _rewardCB;
};
