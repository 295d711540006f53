#pragma once

#include "engine/core/OrderedMap.h"
#include "ui/framework/UIPopup.h"
#include "ui/shop/daily/DailyRewardElements.h"

// The week of daily bonuses. Today's is granted by the reward confirmation, and counts as taken when that closes.
class UIPopup_DailyEvent : public UIPopup {
    COMPONENT(UIPopup_DailyEvent)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    bool CanTake() const { return !_packages.empty() && _visitDay != _visitRewardDay; }
    void OnClick_Take();

    std::vector<Handle<DailyRewardElements>> dailyRewardElements;
    Handle<UIButton> button;
    OrderedMap<int, int> _packages;  // Today's: item -> amount.
    int _visitDay = 0;
    int _visitRewardDay = 0;
};
