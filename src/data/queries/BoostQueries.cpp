/*
 * Joins a boost's row with the shop entry that sells it and the items that grant it, so that
 * callers get a full bundle or nothing. The configuration supplies the slots of a type, and each
 * slot's boost goes through GetBoostDataGroup, where the incomplete ones drop out. The unlock
 * stage takes another path: from attribute to lesson, from lesson to its tutorial row, and from
 * there to the stage.
 */
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"

namespace {

std::vector<int> SlotsOf(E_BoostType type) {
    const Table_Config_Setting& config = *TableManager::Config_Setting;
    if (type == E_BoostType::Auto) return {config.AutoBoostSlot1, config.AutoBoostSlot2, config.AutoBoostSlot3};
    if (type == E_BoostType::Manual) return {config.ManualBoostSlot1, config.ManualBoostSlot2, config.ManualBoostSlot3};
    return {};
}

}  // namespace

std::optional<E_Content> TableUtil::GetBoostContent(E_BoostAttribute attribute) {
    switch (attribute) {
        case E_BoostAttribute::CookDirectEnd:
            return E_Content::CookDirectEnd;
        case E_BoostAttribute::AutoServe:
            return E_Content::AutoServe;
        case E_BoostAttribute::MergeStep:
            return E_Content::MergeStep;
        case E_BoostAttribute::PatienceUp:
            return E_Content::PatienceUp;
        case E_BoostAttribute::KeepCombo:
            return E_Content::KeepCombo;
        case E_BoostAttribute::MassUnit:
            return E_Content::MassUnit;
        default:
            return std::nullopt;
    }
}

// The type test has to stay: items of other kinds may hold the same number in `Value`.
const Table_Item_Data* TableUtil::GetItemDataByBoostIndex(int boost, E_ItemQntType qntType) {
    return FirstRow(TableManager::Item, [&](auto& row) {
        return row.Type == E_Item::Boost && row.Value == boost && row.QntType == qntType;
    });
}

// `Price` is no amount here but the key of a Shop row.
std::optional<BoostElementDataGroup> TableUtil::GetBoostDataGroup(int boost) {
    const Table_Boost_Data* row = TableManager::Boost->Find(boost);
    if (!row) return std::nullopt;
    // Only an Auto boost needs the Unlimit item as well. For the others that field stays null, and
    // the test below does not count it as missing.
    const bool isAuto = row->Type == E_BoostType::Auto;
    const BoostElementDataGroup group{
        .ShopData = TableManager::Shop->Find(row->Price),
        .ItemData_Default = GetItemDataByBoostIndex(boost, E_ItemQntType::Count),
        .ItemData_Unlimit = isAuto ? GetItemDataByBoostIndex(boost, E_ItemQntType::Unlimit) : nullptr,
        .BoostData = row,
    };
    if (!group.ShopData || !group.ItemData_Default || (isAuto && !group.ItemData_Unlimit)) return std::nullopt;
    return group;
}

// Positions are not slot numbers: if the slots hold 5, 6 and 7 and boost 6 is incomplete, 7 comes
// second. A boost set in two slots is listed twice.
std::vector<BoostElementDataGroup> TableUtil::GetBoostElemDataGroupPerType(E_BoostType type) {
    std::vector<BoostElementDataGroup> groups;
    for (int boost : SlotsOf(type)) {
        if (const auto group = GetBoostDataGroup(boost)) groups.push_back(*group);
    }
    return groups;
}

// Each part is looked up on its own and may be null while the others are set. `Value` is 0 when
// either the item or its boost is not found.
TableUtil::ContinueDataGroup TableUtil::GetDataGroupFromContinueData(const Table_Continue_Data* offer) {
    if (!offer) return {};
    const Table_Item_Data* item = TableManager::Item->Find(offer->ContUseId);
    const Table_Boost_Data* boost = item ? TableManager::Boost->Find(item->Value) : nullptr;
    return {TableManager::Shop->Find(offer->ShopId), item, boost ? boost->Value : 0};
}

int TableUtil::GetBoostUnlockLevel(const Table_Boost_Data* boost) {
    const auto content = boost ? GetBoostContent(boost->Attribute) : std::nullopt;
    const Table_TutorialCtrl_Data* unlock = content ? GetTutorialCtrlData(*content) : nullptr;
    return unlock ? unlock->Stage : -1;
}
