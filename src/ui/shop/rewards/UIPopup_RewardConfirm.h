#pragma once

#include <memory>

#include "engine/core/OrderedMap.h"
#include "ui/framework/UIPopup.h"
#include "ui/shop/rows/PackageItem.h"

// Shows goods that the player has earned and grants them: as they are, or doubled after an advertisement. Its opener
// records the reward as taken when it closes, so every opening grants exactly once, however it ends.
//
// Open parameter: "package" (OrderedMap<int, int>), item -> amount.
class UIPopup_RewardConfirm : public UIPopup {
    COMPONENT(UIPopup_RewardConfirm)

public:
    void OnClick_Dim() override { OnClick_Close(); }
    void OnClick_Close() override;

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    void OnUICloseEnd() override;

private:
    // What one opening still owes. An advertisement's answer shares it, and may come after the popup has gone.
    using Owed = std::shared_ptr<OrderedMap<int, int>>;

    static void ReciveEventReward(const Owed& owed, bool isDoubled);
    Action TakeAction(bool isDoubled);

    Handle<UIButton> rewardButton;
    Handle<UIButton> rewardx2Button;
    std::vector<Handle<PackageItem>> packageItems;
    Owed _packages;
};
