#pragma once

#include "data/tables/Table.h"

using Table_AdBank = KeyedTable<Table_AdBank_Data>;
using Table_AdReward = KeyedTable<Table_AdReward_Data>;
using Table_Boost = KeyedTable<Table_Boost_Data>;
using Table_Boutique = KeyedTable<Table_Boutique_Data>;
using Table_CondPackage = KeyedTable<Table_CondPackage_Data>;
using Table_Continue = KeyedTable<Table_Continue_Data>;
using Table_Costume = KeyedTable<Table_Costume_Data>;
using Table_CostumeBuff = KeyedTable<Table_CostumeBuff_Data>;
using Table_Customer = KeyedTable<Table_Customer_Data>;
using Table_DailyBonus = KeyedTable<Table_DailyBonus_Data>;
using Table_DailyMission = KeyedTable<Table_DailyMission_Data>;
using Table_DeviceLanguage = KeyedTable<Table_DeviceLanguage_Data>;
using Table_Item = KeyedTable<Table_Item_Data>;
using Table_LocalNotification = KeyedTable<Table_LocalNotification_Data>;
using Table_Merge = KeyedTable<Table_Merge_Data>;
using Table_Merge2 = KeyedTable<Table_Merge2_Data>;
using Table_Package = KeyedTable<Table_Package_Data>;
using Table_Roulette = KeyedTable<Table_Roulette_Data>;
using Table_SeasonPass = KeyedTable<Table_SeasonPass_Data>;
using Table_SeasonPassCtrl = KeyedTable<Table_SeasonPassCtrl_Data>;
using Table_SeasonPassMission = KeyedTable<Table_SeasonPassMission_Data>;
using Table_SeasonStorage = KeyedTable<Table_SeasonStorage_Data>;
using Table_Shop = KeyedTable<Table_Shop_Data>;
using Table_Stage = KeyedTable<Table_Stage_Data>;
using Table_StepPackage = KeyedTable<Table_StepPackage_Data>;
using Table_String = KeyedTable<Table_String_Data>;
using Table_Theme = KeyedTable<Table_Theme_Data>;
using Table_ThemeList = KeyedTable<Table_ThemeList_Data>;
using Table_Tutorial = KeyedTable<Table_Tutorial_Data>;
using Table_TutorialCtrl = KeyedTable<Table_TutorialCtrl_Data>;
using Table_Upgrade = KeyedTable<Table_Upgrade_Data>;

// Every table of the game but the configuration record, in load order.
#define FOR_EACH_TABLE(DO) \
    DO(AdBank)             \
    DO(AdReward)           \
    DO(Boost)              \
    DO(Boutique)           \
    DO(CondPackage)        \
    DO(Continue)           \
    DO(Costume)            \
    DO(CostumeBuff)        \
    DO(Customer)           \
    DO(DailyBonus)         \
    DO(DailyMission)       \
    DO(DeviceLanguage)     \
    DO(ForbiddenWord)      \
    DO(Item)               \
    DO(LocalNotification)  \
    DO(Merge)              \
    DO(MergeRate)          \
    DO(Package)            \
    DO(Roulette)           \
    DO(SeasonPass)         \
    DO(SeasonPassCtrl)     \
    DO(SeasonPassMission)  \
    DO(SeasonStorage)      \
    DO(Shop)               \
    DO(Stage)              \
    DO(StageOrder)         \
    DO(StepPackage)        \
    DO(String)             \
    DO(Theme)              \
    DO(ThemeList)          \
    DO(Tutorial)           \
    DO(TutorialCtrl)       \
    DO(Upgrade)
