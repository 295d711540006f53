/*
 * Selects upgrade rows by buff type, together with a value or a theme, and turns a row's prices
 * into goods.
 */
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"
#include "engine/core/Strings.h"

std::vector<const Table_Upgrade_Data*> TableUtil::GetUpgradeDatas(E_BuffType type, int value) {
    // Value1 is text, so it is parsed to compare as a number.
    return RowsWhere(TableManager::Upgrade,
                     [&](auto& row) { return row.Type == type && ParseInt(row.Value1) == value; });
}

std::vector<const Table_Upgrade_Data*> TableUtil::GetThemeUpgradeDatas(E_BuffType type, int theme) {
    return RowsWhere(TableManager::Upgrade, [&](auto& row) { return row.Type == type && row.Theme == theme; });
}

// No value means there was no row; an empty list means a row without a price. Coins precede gems
// when both are set.
std::optional<std::vector<GoodsGroup>> TableUtil::GetUpgradePriceGroup(const Table_Upgrade_Data* upgrade) {
    if (!upgrade) return std::nullopt;
    std::vector<GoodsGroup> price;
    if (upgrade->CoinPrice > 0) price.emplace_back(E_Item::Coin, upgrade->CoinPrice);
    if (upgrade->GemPrice > 0) price.emplace_back(E_Item::Gem, upgrade->GemPrice);
    return price;
}
