#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/shop/passes/MonthRewardItemElements.h"
#include "userdata/PassTrack.h"

// A plainer hand-out of a past month's pass: one side of each step beyond the last one claimed, granted on closing.
// It has no prefab; the lobby uses UIPopup_PassFinishReward.
class UIPopup_MonthInstantReward : public UIPopup {
    COMPONENT(UIPopup_MonthInstantReward)

protected:
    void OnUIOpen() override { SetUI(); }
    void OnUIClose() override { RecieveReward(); }

private:
    void SetUI();
    void RecieveReward();

    std::vector<Handle<MonthRewardItemElements>> recipeElements;
    PassTrack _seasonPassRewardList;
};
