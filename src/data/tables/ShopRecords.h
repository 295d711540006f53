#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/TableFields.h"

// The rows of goods and of what sells them. A package group is a `GroupId` of the Package table.

// An identifier under which goods are held. A kind of goods has one per fee type and quantity type.
struct Table_Item_Data {
    int32_t Index = 0;
    E_Item Type{};
    E_ItemFeeType FeeType{};  // Decides the order of spending.
    E_ItemQntType QntType{};  // The amount of an `Unlimit` item is a time in seconds.
    int32_t MaxCount = 0;     // Only the developer panel shows it.
    std::string Icon;
    int32_t Value = 0;  // The boost that a boost item starts.
    E_UIType UI{};

    TABLE_FIELDS(Index, Type, FeeType, QntType, MaxCount, Icon, Value, UI);
};

// One line of a product's or a reward's contents.
struct Table_Package_Data {
    int32_t Index = 0;
    int32_t GroupId = 0;
    E_Item Type{};
    int32_t ItemId = 0;  // An Item row, or a Costume row for that type.
    int32_t ItemValue = 0;
    int32_t Display = 0;  // Shown only above 0; granted regardless.
    std::string Icon;     // Empty for the item's own.
    int32_t Text = 0;     // Unused.

    TABLE_FIELDS(Index, GroupId, Type, ItemId, ItemValue, Display, Icon, Text);
};

// A product, whether the shop lists it or another screen sells it.
struct Table_Shop_Data {
    int32_t Index = 0;
    E_Shop_Category Category{};
    E_Shop_SubCategory SubCategory{};
    int32_t PackageGroupId = 0;
    bool RandomCheck = false;  // Grants one row of its group, drawn daily, instead of all.
    int32_t UIItemValue = 0;   // Unused.
    std::string LobbyIcon;     // Unused.
    std::string TagString;     // Unused.
    E_Buy_Type BuyType{};
    int32_t BuyValue = 0;
    std::string PurchaseKey;         // Unused.
    std::vector<int32_t> TierGroup;  // A first element above 0 limits it to that national group.
    int32_t Season = 0;              // The theme of a costume product.
    E_Limited_Type LimitedType{};
    int32_t LimitedCount = 0;
    int32_t LimitedCoolTime = 0;  // Unused.
    bool IsEnabled = false;

    TABLE_FIELDS(Index, Category, SubCategory, PackageGroupId, RandomCheck, UIItemValue, LobbyIcon, TagString, BuyType,
                 BuyValue, PurchaseKey, TierGroup, Season, LimitedType, LimitedCount, LimitedCoolTime, IsEnabled);
};

// A costume product that the boutique lists during a season.
struct Table_Boutique_Data {
    int32_t Index = 0;
    E_Shop_Category Category{};  // Unused.
    E_Shop_SubCategory SubCategory{};
    int32_t ShopId = 0;
    int32_t Season = 0;            // A theme.
    E_Limited_Type LimitedType{};  // Unused: the shop row's limit applies.
    int32_t LimitedCount = 0;      // Unused: the shop row's limit applies.
    bool IsEnabled = false;

    TABLE_FIELDS(Index, Category, SubCategory, ShopId, Season, LimitedType, LimitedCount, IsEnabled);
};

// An offer that opens for a while when its condition is met.
struct Table_CondPackage_Data {
    int32_t Index = 0;
    E_CondPackage Condition{};
    int32_t Value1 = 0;  // LevelFail: a theme. LevelClear: wins. MonthDate: first day. Weekly: Monday 1 to Sunday 7.
    int32_t Value2 = 0;  // LevelFail: losses. MonthDate: last day.
    int32_t LimiteTime = 0;  // Seconds for which it stays open, except for MonthDate.
    int32_t ShopId = 0;

    TABLE_FIELDS(Index, Condition, Value1, Value2, LimiteTime, ShopId);
};

// One step of a package whose steps are bought in turn.
struct Table_StepPackage_Data {
    int32_t Index = 0;
    int32_t Group = 0;
    int32_t Name = 0;  // String id.
    int32_t Sort = 0;  // From 1.
    int32_t ShopId = 0;
    int32_t StartDay = 0;  // A day of the month.
    int32_t EndDay = 0;    // A day of the month.

    TABLE_FIELDS(Index, Group, Name, Sort, ShopId, StartDay, EndDay);
};

// An extra refrigerator slot for sale. A storage's slots sell in file order.
struct Table_SeasonStorage_Data {
    int32_t Index = 0;
    int32_t SeasonIndex = 0;  // A theme.
    E_CookLevel StorageType{};
    E_Buy_Type BuyType{};
    int32_t BuyValue = 0;

    TABLE_FIELDS(Index, SeasonIndex, StorageType, BuyType, BuyValue);
};
