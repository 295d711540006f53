#pragma once

struct Table_Boost_Data;
struct Table_Item_Data;
struct Table_Shop_Data;

// The rows that one boost slot shows.
struct BoostElementDataGroup {
    const Table_Shop_Data* ShopData = nullptr;
    const Table_Item_Data* ItemData_Default = nullptr;  // The counted item.
    const Table_Item_Data* ItemData_Unlimit = nullptr;  // The timed item, which only automatic boosts have.
    const Table_Boost_Data* BoostData = nullptr;
};
