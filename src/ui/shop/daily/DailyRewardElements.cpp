/*
 * Shows one day's cell of the bonus week, deciding its tick and highlight from a single derived
 * position.
 */
#include "ui/shop/daily/DailyRewardElements.h"

#include "data/TableUtil.h"
#include "engine/core/Format.h"

REGISTER_COMPONENT(DailyRewardElements, BaseElements, check, highlight, dayText, packageItems)

void DailyRewardElements::SetUI(const Table_DailyBonus_Data* bonus, int position, int visitDay, bool isNotTaken) {
    // With visitDay 3 untaken this is 2, so 0 and 1 are ticked and Day.3 is lit; once taken, Day.4
    // is lit.
    const int nextPosition = isNotTaken ? visitDay - 1 : visitDay;
    check->SetActive(position < nextPosition);
    highlight->SetActive(position == nextPosition);
    dayText->SetText(Format("Day.{0}", position + 1));
    PackageItem::Fill(packageItems, TableUtil::GetShopPackages(bonus->RewardId));
}
