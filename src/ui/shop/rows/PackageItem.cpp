/*
 * Fills one reward cell from whichever record the caller has: a package row, an item, a merge unit
 * or a RewardInfo. The paths meet in ChangeValue, which turns the amount into text. A null record
 * leaves the cell as it was, so a reused cell keeps its former contents.
 */
#include "ui/shop/rows/PackageItem.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"

using E_Atlas = ResourceManager::E_Atlas;

REGISTER_COMPONENT(PackageItem, Component, icon, Optional(text))

void PackageItem::SetUI(const Table_Package_Data* package) {
    if (package) SetUI(package, package->ItemValue);
}

void PackageItem::SetUI(const Table_Package_Data* package, int amount) {
    if (!package) return;
    SetActive(package->Display > 0);
    const Table_Item_Data* item = TableManager::Item->Find(package->ItemId);
    // Without an item row to name the quantity type, the amount is read as a plain count.
    ChangeValue(item ? item->QntType : E_ItemQntType::Count, amount);

    // The package row's own icon wins, then the item's, then a costume's display icon. If none of
    // them applies, the previous sprite stays.
    if (!package->Icon.empty()) {
        Util::SetSprite(icon, E_Atlas::Icon_Common, package->Icon);
    } else if (item) {
        Util::SetSprite(icon, E_Atlas::Icon_Common, item->Icon);
    } else if (package->Type == E_Item::Costume) {
        const Table_Costume_Data* costume = TableManager::Costume->Find(package->ItemId);
        if (costume && !costume->DisplayIcon.empty())
            Util::SetSprite(icon, E_Atlas::Icon_Costume, costume->DisplayIcon);
    }
}

void PackageItem::SetUI(const Table_Item_Data* item, int amount) {
    if (!item) return;
    ChangeValue(item->QntType, amount);
    Util::SetSprite(icon, E_Atlas::Icon_Common, item->Icon);
}

void PackageItem::SetUI(const Table_Merge_Data* unit, E_CookLevel cookLevel, int amount) {
    if (!unit) return;
    TableUtil::Unit_SetSprite(icon.Get(), cookLevel, unit->Icon);
    ChangeValue(E_ItemQntType::Count, amount);
}

bool PackageItem::SetUI(const RewardInfo& reward) {
    if (reward.Type == E_RewardType::Package) {
        Util::SetSprite(icon, E_Atlas::Icon_Common, reward.CustomIcon);
        ChangeValue(E_ItemQntType::Count, reward.ItemValue);
        return true;
    }
    // SetUI ignores a null item, so the result is the caller's only sign that the cell was not
    // filled.
    const Table_Item_Data* item = TableManager::Item->Find(reward.ItemIndex);
    SetUI(item, reward.ItemValue);
    return item != nullptr;
}

// For an unlimited item the amount is a length of time. Otherwise 5 reads "x5", while 1 or less
// clears the text.
void PackageItem::ChangeValue(E_ItemQntType quantityType, int amount) {
    if (quantityType == E_ItemQntType::Unlimit) {
        Util::SetTextString(text, Util::GetTimeStringLocalized(amount, Util::E_TimeUnit::DAY, 2));
    } else {
        Util::SetTextString(text, amount > 1 ? Format("x{0}", amount) : "");
    }
}

void PackageItem::Fill(std::span<const Handle<PackageItem>> cells, const PackageRows& packages) {
    for (size_t i = 0; i < cells.size(); ++i) {
        // A row whose Display is 0 hides its own cell; the next row does not take that cell over.
        i < packages.size() ? cells[i]->SetUI(packages[i]) : cells[i]->SetActive(false);
    }
}
