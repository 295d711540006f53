#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"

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
    const auto items = RowsWhere(TableManager::Item, [&](auto& row) { return row.Type == kind && row.QntType == qntType; });
    return Column(items, &Table_Item_Data::Index);
}

std::vector<const Table_Package_Data*> TableUtil::GetShopPackages(int packageGroup) {
    return RowsWhere(TableManager::Package, [&](auto& row) { return row.GroupId == packageGroup; });
}

std::vector<const Table_StepPackage_Data*> TableUtil::GetStepPackages(int group) {
    auto steps = RowsWhere(TableManager::StepPackage, [&](auto& row) { return row.Group == group; });
    std::ranges::stable_sort(steps, {}, &Table_StepPackage_Data::Sort);
    return steps;
}
