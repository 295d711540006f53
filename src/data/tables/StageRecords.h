#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/TableFields.h"

// The rows that make up a stage. A number that points into another table is that table's `Index`.

// A unit of the board. Two equal units merge into the next level of their group; level 0 is the spawner.
struct Table_Merge_Data {
    int32_t Index = 0;
    int32_t Group = 0;
    E_MergeType Type{};
    int8_t Level = 0;
    int32_t Icon = 0;       // Its decimal text names the sprite in the unit atlases.
    float CookingTime = 0;  // Seconds, before upgrades.
    float BurnigTime = 0;   // Seconds until a cooked dish burns; 0 for never.
    int32_t Price = 0;      // Before upgrades and buffs. For a coin unit, what tapping it pays.
    E_Item RewardId{};      // The reward for discovering the dish.
    int32_t RewardValue = 0;

    TABLE_FIELDS(Index, Group, Type, Level, Icon, CookingTime, BurnigTime, Price, RewardId, RewardValue);
};

// The former layout of the unit table. The game no longer loads it.
struct Table_Merge2_Data {
    int32_t Index = 0;
    int32_t Group = 0;
    E_MergeType Type{};
    int8_t Level = 0;
    int32_t Icon = 0;
    float CookingTime = 0;
    float BurnigTime = 0;
    int8_t Price = 0;

    TABLE_FIELDS(Index, Group, Type, Level, Icon, CookingTime, BurnigTime, Price);
};

// The weight of one level among newly spawned units.
struct Table_MergeRate_Data {
    int32_t Index = 0;   // The rate step, which is the value of a spawn-rate upgrade.
    E_MergeType Type{};  // Unused.
    int32_t Level = 0;
    int32_t Ratio = 0;

    TABLE_FIELDS(Index, Type, Level, Ratio);
};

// A stage: how it ends, how it is lost and what wins it.
struct Table_Stage_Data {
    int32_t Index = 0;
    int32_t Theme = 0;
    int32_t StageNo = 0;         // One running number over all main themes, shown as the level.
    int32_t StageDifficult = 0;  // 0 bonus, 1 normal, 2 hard, 3 super hard.
    E_StageEndType EndType{};
    int32_t EndValue = 0;  // Seconds or customers.
    E_StageFailType FailType{};
    E_StageMissionType MissionType{};
    int32_t MissionValue = 0;
    E_MergeType MenuType{};  // With `MenuLevel`, the dish that the stage introduces.
    int32_t MenuLevel = 0;
    int32_t OrderId = 0;      // Its list in StageOrder.
    int32_t RewardId = 0;     // Unused.
    int32_t RewardValue = 0;  // Unused.

    TABLE_FIELDS(Index, Theme, StageNo, StageDifficult, EndType, EndValue, FailType, MissionType, MissionValue,
                 MenuType, MenuLevel, OrderId, RewardId, RewardValue);
};

// One order of a list that a stage cycles through: up to three dishes, each a type and a level of the stage's theme.
struct Table_StageOrder_Data {
    int32_t Index = 0;  // The list; repeated on each of its rows.
    E_CustomerType CustomerType{};
    E_MergeType OrderType1{};
    int32_t OrderValue1 = 0;
    E_MergeType OrderType2{};
    int32_t OrderValue2 = 0;
    E_MergeType OrderType3{};
    int32_t OrderValue3 = 0;

    TABLE_FIELDS(Index, CustomerType, OrderType1, OrderValue1, OrderType2, OrderValue2, OrderType3, OrderValue3);
};

// A kind of customer.
struct Table_Customer_Data {
    int32_t Index = 0;
    E_CustomerType Type{};
    std::string Default;   // The figure's prefab, under "Game/Customer/".
    float WaitTime = 0;    // Patience in seconds.
    float RewardRate = 0;  // Multiplies the price of each dish.
    int32_t TipCoin = 0;   // Per combo step.

    TABLE_FIELDS(Index, Type, Default, WaitTime, RewardRate, TipCoin);
};

// An offer to play on after a stage has run out or failed.
struct Table_Continue_Data {
    int32_t Index = 0;
    E_StageEndType EndType{};
    E_StageFailType FailType{};
    int32_t ContCnt = 0;          // Which continue of the stage it is offered for, from 1.
    E_ContUseType ContUseType{};  // Unused.
    int32_t ContUseId = 0;        // The boost item that it gives.
    int32_t ShopId = 0;

    TABLE_FIELDS(Index, EndType, FailType, ContCnt, ContUseType, ContUseId, ShopId);
};

// A boost: chosen before a stage, used during it, or given by a continue.
struct Table_Boost_Data {
    int32_t Index = 0;
    E_BoostType Type{};
    E_BoostAttribute Attribute{};
    float Value = 0;      // Its meaning depends on the attribute.
    int32_t Name = 0;     // String id.
    int32_t Des = 0;      // String id, for the popups.
    int32_t GameDes = 0;  // String id, for the in-game overlay.
    int32_t Price = 0;    // The shop row that sells it.

    TABLE_FIELDS(Index, Type, Attribute, Value, Name, Des, GameDes, Price);
};

// A restaurant.
struct Table_Theme_Data {
    int32_t Index = 0;
    int32_t Theme = 0;  // The number that orders the themes and that ThemeList refers to.
    E_GameType Type{};
    int32_t TermStart = 0;         // A season's first day, as month * 100 + day.
    int32_t TermEnd = 0;           // Its last day; below `TermStart` for a term over New Year.
    std::string IngameBG;          // Unused.
    std::vector<int32_t> MergeId;  // Its merge groups, one per merge type.

    // Whether the term holds a day given as month * 100 + day.
    bool IsInTerm(int32_t day) const {
        return TermEnd < TermStart ? day >= TermStart || day <= TermEnd : day >= TermStart && day <= TermEnd;
    }

    TABLE_FIELDS(Index, Theme, Type, TermStart, TermEnd, IngameBG, MergeId);
};

// A tile of the theme screen.
struct Table_ThemeList_Data {
    int32_t Index = 0;
    E_ThemeList Type{};
    int32_t Value = 0;  // The theme number of a theme tile.
    int32_t Name = 0;   // String id.
    std::string Icon;   // The asset key of its picture.
    std::string Url;    // What a promotion tile opens: an http or https link, or empty.

    TABLE_FIELDS(Index, Type, Value, Name, Icon, Url);
};

// One level of an upgrade line. The rows of a group are its levels in file order, the first being the base.
struct Table_Upgrade_Data {
    int32_t Index = 0;
    int32_t Theme = 0;
    int32_t Group = 0;
    int32_t Sort = 0;  // The level, from 0.
    int32_t Name = 0;  // String id.
    std::string Icon;
    E_BuffType Type{};
    std::string Value1;  // The total at this level, as decimal text.
    std::string Value2;
    int32_t ConStage = 0;  // The `StageNo` from which it can be bought.
    int32_t CoinPrice = 0;
    int32_t GemPrice = 0;
    int32_t isEnabled = 0;

    TABLE_FIELDS(Index, Theme, Group, Sort, Name, Icon, Type, Value1, Value2, ConStage, CoinPrice, GemPrice, isEnabled);
};

// A customer's costume.
struct Table_Costume_Data {
    int32_t Index = 0;
    int32_t Customer = 0;
    int32_t Season = 0;  // Unused.
    std::string DisplayIcon;
    std::string Prefab;      // A skin of the customer's figure.
    int32_t BuffIndex = 0;   // A `GroupIndex` of CostumeBuff.
    bool IsDefault = false;  // Can be worn without being owned.

    TABLE_FIELDS(Index, Customer, Season, DisplayIcon, Prefab, BuffIndex, IsDefault);
};

// One buff that owning a costume gives its customer.
struct Table_CostumeBuff_Data {
    int32_t Index = 0;
    int32_t GroupIndex = 0;
    int32_t Name = 0;  // String id; its {0} receives `BuffValue`.
    E_CustomerBuffType BuffType{};
    float BuffValue = 0;

    TABLE_FIELDS(Index, GroupIndex, Name, BuffType, BuffValue);
};
