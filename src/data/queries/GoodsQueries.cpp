/*
 * Searches the item and package tables by kind or group, and keeps one random pick of a package in
 * the preferences. What is stored is a position, not a row, so each call turns it into a row of
 * the group as it is now.
 */
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

int TableUtil::GetGoodsId(E_Item kind, E_ItemFeeType feeType, E_ItemQntType qntType) {
    const auto* item = FirstRow(TableManager::Item, [&](auto& row) {
        return row.Type == kind && (kind == E_Item::Coin || (row.FeeType == feeType && row.QntType == qntType));
    });
    return item ? item->Index : -1;
}

std::vector<int> TableUtil::GetGoodsIdList(E_Item kind) {
    return Column(RowsWhere(TableManager::Item, [&](auto& row) { return row.Type == kind; }), &Table_Item_Data::Index);
}

std::vector<int> TableUtil::GetGoodsIdList(E_Item kind, E_ItemQntType qntType) {
    const auto items =
        RowsWhere(TableManager::Item, [&](auto& row) { return row.Type == kind && row.QntType == qntType; });
    return Column(items, &Table_Item_Data::Index);
}

// The group may also be a shop product's `Index`: GetThemeCostume reads a product's contents this
// way.
std::vector<const Table_Package_Data*> TableUtil::GetShopPackages(int packageGroup) {
    return RowsWhere(TableManager::Package, [&](auto& row) { return row.GroupId == packageGroup; });
}

std::vector<const Table_Package_Data*> TableUtil::GetRandomShopPackages(int packageGroup, int /*count*/) {
    const auto packages = GetShopPackages(packageGroup);
    // Must come before the draw: an empty group has no position to draw, and the remainder below
    // would divide by zero.
    if (packages.empty()) return {};
    Preferences& preferences = Platform::Get().GetPreferences();
    // One key serves all groups, so the first group asked makes the draw for the others. A stored
    // 4 picks position 4 % 3 = 1 in a group of three.
    if (!preferences.HasKey(SHOP_PACKAGE_COUNT_KEY)) {
        preferences.SetInt(SHOP_PACKAGE_COUNT_KEY, Random::Range(0, static_cast<int>(packages.size())));
    }
    // The draw may have been made for a larger group, or before a table update.
    return {packages[static_cast<size_t>(preferences.GetInt(SHOP_PACKAGE_COUNT_KEY)) % packages.size()]};
}

std::vector<const Table_StepPackage_Data*> TableUtil::GetStepPackages(int group) {
    auto steps = RowsWhere(TableManager::StepPackage, [&](auto& row) { return row.Group == group; });
    // Stable, so steps with an equal `Sort` keep their file order.
    std::ranges::stable_sort(steps, {}, &Table_StepPackage_Data::Sort);
    return steps;
}
