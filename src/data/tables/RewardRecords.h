#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/TableFields.h"

// The rows of daily rewards, missions and passes.

// A reward of the ad bank.
struct Table_AdBank_Data {
    int32_t Index = 0;
    E_AdBank RewardType{};
    int32_t RewardId = 0;  // One Package row, not a group.

    TABLE_FIELDS(Index, RewardType, RewardId);
};

// A gift that the advertisement-reward popup may draw.
struct Table_AdReward_Data {
    int32_t Index = 0;
    E_Item Type{};
    int32_t Value = 0;
    int32_t Rate = 0;  // Its weight in the draw.
    int32_t Name = 0;  // String id.

    TABLE_FIELDS(Index, Type, Value, Rate, Name);
};

// The bonus of one visit day.
struct Table_DailyBonus_Data {
    int32_t Index = 0;
    int8_t day = 0;
    int32_t RewardId = 0;  // A package group.

    TABLE_FIELDS(Index, day, RewardId);
};

// A daily mission; there is one row per type.
struct Table_DailyMission_Data {
    int32_t Index = 0;
    E_MissionType Type{};
    int32_t Value1 = 0;    // The target.
    int32_t Value2 = 0;    // Unused.
    int32_t RewardId = 0;  // A package group.

    TABLE_FIELDS(Index, Type, Value1, Value2, RewardId);
};

// A slot of the roulette wheel.
struct Table_Roulette_Data {
    int32_t Index = 0;
    int32_t RouletteNum = 0;  // Its position, from 1.
    int32_t ItemId = 0;
    int32_t Value1 = 0;  // The amount.
    float Ratio = 0;     // Its weight in the draw.

    TABLE_FIELDS(Index, RouletteNum, ItemId, Value1, Ratio);
};

// One step of a monthly, season or theme pass. A reward's id is an item, a package group or the level of a board unit,
// by its type; only a package has an icon.
struct Table_SeasonPass_Data {
    int32_t Index = 0;
    std::vector<int32_t> Group;  // The track; only the first element counts.
    int32_t Step = 0;
    int8_t StepQnt = 0;  // The points that it needs beyond the step before.
    E_RewardType FreeRewardType{};
    std::string FreeRewardIcon;
    int32_t FreeRewardId = 0;
    int32_t FreeRewardValue = 0;
    E_RewardType PaidRewardType{};
    std::string PaidRewardIcon;
    int32_t PaidRewardId = 0;
    int32_t PaidRewardValue = 0;

    TABLE_FIELDS(Index, Group, Step, StepQnt, FreeRewardType, FreeRewardIcon, FreeRewardId, FreeRewardValue,
                 PaidRewardType, PaidRewardIcon, PaidRewardId, PaidRewardValue);
};

// A pass, and the month, theme or season that it belongs to.
struct Table_SeasonPassCtrl_Data {
    int32_t Index = 0;
    int32_t Reward = 0;  // Its track in SeasonPass.
    int32_t Item = 0;    // The item whose amount is its points.
    E_SeasonCondition Condition{};
    std::string ConditionValue;  // A month or a theme, as decimal text.
    int32_t ShopIndex = 0;       // The shop row that unlocks the premium side.

    TABLE_FIELDS(Index, Reward, Item, Condition, ConditionValue, ShopIndex);
};

// A season mission. The `CompleteBread` rows form a chain of achievements; the daily ones are drawn from the rest.
struct Table_SeasonPassMission_Data {
    int32_t Index = 0;
    E_SeasonPassMission Category{};  // Unused.
    int32_t Name = 0;                // String id; its {0} receives the target.
    std::string Icon;
    E_SeasonPassMissionType Type{};
    int32_t Value1 = 0;    // The target.
    int32_t Value2 = 0;    // Unused.
    int32_t RewardId = 0;  // A package group.

    TABLE_FIELDS(Index, Category, Name, Icon, Type, Value1, Value2, RewardId);
};
