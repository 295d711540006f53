/*
 * Builds rewards from an item, a kind of goods or a package group, resolving a kind to a concrete
 * item through the item table, which must be loaded by then.
 */
#include "data/RewardInfo.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"

RewardInfo::RewardInfo(int itemIndex, int amount) : Type(E_RewardType::Item), ItemIndex(itemIndex), ItemValue(amount) {}

// Delegating with item 0 sets the result for a search that finds nothing.
RewardInfo::RewardInfo(E_Item kind, int amount) : RewardInfo(0, amount) {
    for (int index : TableUtil::GetGoodsIdList(kind, E_ItemQntType::Count)) {
        const E_ItemFeeType feeType = TableManager::Item->Find(index)->FeeType;
        if (feeType == E_ItemFeeType::None || feeType == E_ItemFeeType::Free) {
            ItemIndex = index;
            return;
        }
    }
}

RewardInfo::RewardInfo(int packageGroup, std::string customIcon, int amount)
    : Type(E_RewardType::Package), ItemIndex(packageGroup), ItemValue(amount), CustomIcon(std::move(customIcon)) {}
