#pragma once

#include "ui/framework/widgets/BaseElements.h"
#include "ui/shop/rows/PackageItem.h"

struct Table_DailyBonus_Data;

// One day of the daily bonus's week: ticked if it lies behind, lit if it is the next to take.
class DailyRewardElements : public BaseElements {
    COMPONENT(DailyRewardElements)

public:
    // `position` counts from 0 and `visitDay` from 1.
    void SetUI(const Table_DailyBonus_Data* bonus, int position, int visitDay, bool isNotTaken);

private:
    Handle<Node> check;
    Handle<Node> highlight;
    Handle<Text> dayText;
    std::vector<Handle<PackageItem>> packageItems;
};
