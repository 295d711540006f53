/*
 * Follows the links from themes to costumes and from costumes to buffs. A theme's costumes are
 * reached through its shop products and their package rows, a customer's buffs through the
 * costumes it owns and the buff group that each names. GetCostumeBuffValue then adds up one type
 * of buff and limits the sum.
 */
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"

namespace {

// A type without a configured maximum gets 0, which cuts any positive sum to nothing. A new buff
// type therefore needs its case here to have an effect.
float CapOf(E_CustomerBuffType type) {
    const Table_Config_Setting& config = *TableManager::Config_Setting;
    switch (type) {
        case E_CustomerBuffType::CustomerWaitTime:
            return config.CustomerWaitTimeMax;
        case E_CustomerBuffType::CustomerTipCoin:
            return config.CustomerTipCoinMax;
        case E_CustomerBuffType::CustomerOrderWaitTime:
            return config.CustomerOrderTimeMax;
        case E_CustomerBuffType::CustomerOrderMoney:
            return config.CustomerOrderMoneyMax;
        default:
            return 0;
    }
}

}  // namespace

// Package rows that are no costume come back as null and are dropped here. A costume sold in two
// products of the theme is listed twice.
std::vector<const Table_Costume_Data*> TableUtil::GetThemeCostume(int theme) {
    std::vector<const Table_Costume_Data*> costumes;
    for (const auto* product : RowsWhere(TableManager::Shop, [&](auto& row) { return row.Season == theme; })) {
        for (const Table_Costume_Data* costume : GetThemeCostume(product)) {
            if (costume) costumes.push_back(costume);
        }
    }
    return costumes;
}

std::vector<const Table_Costume_Data*> TableUtil::GetThemeCostume(const Table_Shop_Data* product) {
    if (!product) return {};
    std::vector<const Table_Costume_Data*> costumes;
    for (const Table_Package_Data* line : GetShopPackages(product->Index)) {
        costumes.push_back(TableManager::Costume->Find(line->ItemId));
    }
    return costumes;
}

std::vector<const Table_Boutique_Data*> TableUtil::GetThemeCostumeBoutique(int theme, E_Shop_SubCategory section) {
    return RowsWhere(TableManager::Boutique,
                     [&](auto& row) { return row.IsEnabled && row.Season == theme && row.SubCategory == section; });
}

std::vector<const Table_Costume_Data*> TableUtil::GetCustomerCostume(int customer) {
    return RowsWhere(TableManager::Costume, [&](auto& row) { return row.Customer == customer; });
}

// The path depends on the customer alone, so all costumes of customer 7 share
// "Game/Customer/Customer_7".
std::string TableUtil::GetCostumePath(const Table_Costume_Data* costume) {
    return costume ? fmt::format("Game/Customer/Customer_{}", costume->Customer) : "";
}

std::string TableUtil::GetCostumeCanvasPath(const Table_Costume_Data* costume) {
    return costume ? GetCostumePath(costume) + "_Canvas" : "";
}

std::vector<const Table_CostumeBuff_Data*> TableUtil::GetCostumesBuff(int customer) {
    std::vector<const Table_CostumeBuff_Data*> buffs;
    // The list can hold nulls; the overload for a costume answers those with no buffs.
    for (const Table_Costume_Data* costume : GetCostumeList(customer)) {
        std::ranges::copy(GetCostumesBuff(costume), std::back_inserter(buffs));
    }
    return buffs;
}

std::vector<const Table_CostumeBuff_Data*> TableUtil::GetCostumesBuff(const Table_Costume_Data* costume) {
    // Tested before the costume, so a table that is not loaded throws even for a null costume
    // instead of passing for "no buffs".
    if (!TableManager::CostumeBuff) throw std::logic_error("TableManager.CostumeBuff.mapTable이 null입니다.");
    if (!costume) return {};
    return RowsWhere(TableManager::CostumeBuff, [&](auto& row) { return row.GroupIndex == costume->BuffIndex; });
}

// Costumes that share a `BuffIndex` each add the group's values. The cap works upwards only: with
// a cap of 0.5, a sum of 0.7 becomes 0.5, while a negative sum stays as it is.
float TableUtil::GetCostumeBuffValue(int customer, E_CustomerBuffType type) {
    float sum = 0;
    for (const Table_CostumeBuff_Data* buff : GetCostumesBuff(customer)) {
        if (buff->BuffType == type) sum += buff->BuffValue;
    }
    return std::min(sum, CapOf(type));
}
