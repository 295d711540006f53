#pragma once

#include "app/CommonPool.h"
#include "data/RewardInfo.h"
#include "ui/framework/UIPopup.h"
#include "ui/shop/rows/PackageItem.h"

// Lists what was reached but never claimed on a pass that has ended, and grants it as it closes. The reset of the pass
// follows in the same frame, so a crash keeps both or neither.
//
// Open parameters: "RewardList" (std::vector<RewardInfo>); "OnReceive" (Action), the reset.
class UIPopup_PassFinishReward : public UIPopup {
    COMPONENT(UIPopup_PassFinishReward)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    void OnUIClose() override;

private:
    void SetRewardList();

    Handle<Node> _rewardParent;
    CommonPool<PackageItem> _rewardPool;
    std::optional<std::vector<RewardInfo>> _rewardList;
    Action _onRewardReceive;
};
