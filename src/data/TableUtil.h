#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/BoostElementDataGroup.h"
#include "data/Enums.h"
#include "data/GoodsGroup.h"
#include "data/RewardInfo.h"
#include "data/tables/Records.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

class Animator;
class Image;
class Node;
class SpriteRenderer;
class UIText;

// The game's questions to the published tables. Nothing is cached: each call walks its table in file order, and "first"
// means first in the file. Lists and maps are the caller's own, in file order unless said otherwise; the rows in them
// are the tables'. A miss is null or empty and is not logged. A key that repeats in a map is a logged error and gives
// an empty result. The bodies are in data/queries/, by subject.
class TableUtil {
public:
    // ---- Goods, packages and offers

    // The first item of that kind, fee and quantity type, or -1. For coins, the first coin item whatever else is asked.
    static int GetGoodsId(E_Item kind, E_ItemFeeType feeType, E_ItemQntType qntType);
    static std::vector<int> GetGoodsIdList(E_Item kind);
    static std::vector<int> GetGoodsIdList(E_Item kind, E_ItemQntType qntType);

    static std::vector<const Table_Package_Data*> GetShopPackages(int packageGroup);

    // The day's one row of the group, whatever the count. The draw is kept under this key until the daily reset.
    static constexpr const char* SHOP_PACKAGE_COUNT_KEY = "ShopPackageCount";
    static std::vector<const Table_Package_Data*> GetRandomShopPackages(int packageGroup, int count = 1);

    // By `Sort`.
    static std::vector<const Table_StepPackage_Data*> GetStepPackages(int group);

    // `counter` is the player's wins or losses towards the offer.
    static bool CondData_IsStartPossible(const Table_CondPackage_Data* offer, int counter);
    // Seconds, negative once past.
    static double CondData_GetLeftTime(const Table_CondPackage_Data* offer, DateTime openTime);

    // Where the icons of a granted item fly, if that is on screen and unlocked. Read its position at once.
    static Node* GetGoodsFlyDestination(const Table_Item_Data* item);

    // ---- Stages, themes and merge units. A `theme` is a Theme row's `Index`.

    static const Table_Stage_Data* GetStageData(int stageNo);
    // By `StageNo`.
    static OrderedMap<int, const Table_Stage_Data*> Stage_GetStageGroup(int theme);
    // The first order, list by list, whose first dish is this one.
    static const Table_StageOrder_Data* GetStageOrderData(E_MergeType type, int level);

    // The main themes that have stages, by theme number.
    static OrderedMap<int, const Table_Theme_Data*> Theme_GetMainThemes();
    // The theme whose term holds today.
    static const Table_Theme_Data* GetThemeData();
    // The number of the first theme whose term holds today without running over New Year, or -1.
    static int GetOpenedTheme();
    // Until 23:59:59 of the term's last day, negative after it; zero for an unknown theme.
    static TimeSpan GetThemeEndLeftTime(int theme);
    static std::vector<const Table_ThemeList_Data*> GetThemeList(E_ThemeList type);
    // The tile of a pass's theme.
    static const Table_ThemeList_Data* GetThemeList(const Table_SeasonPassCtrl_Data* pass);

    // By level.
    static OrderedMap<int, const Table_Merge_Data*> Merge_GetDataGroup(int group);
    static const Table_Merge_Data* Merge_GetData(int theme, E_MergeType type, int level);
    static E_MergeType Merge_GetTypeByGroupID(int group);
    static bool Merge_IsTypeCookPossible(E_MergeType type);

    // ---- Widgets. Each may be null; a kind without a picture or a text leaves it as it is.

    static void Stage_SetStageDifficult(Node* area, UIText* text, Animator* animator, int difficulty);
    static void Stage_SetMissionSprite(Image* image, E_StageMissionType type);
    static void Stage_SetMissionSprite(SpriteRenderer* renderer, E_StageMissionType type);
    static void Stage_SetEndSprite(Image* image, E_StageEndType type);
    static void Stage_SetEndText(UIText* text, E_StageEndType type, int endValue);
    static void Stage_SetFailSprite(Image* image, E_StageFailType type);
    static void Unit_SetSprite(Image* image, E_CookLevel cookLevel, int icon);
    static void Unit_SetSprite(SpriteRenderer* renderer, E_CookLevel cookLevel, int icon);

    // ---- Upgrades

    // Group -> its levels. The groups are in display order: cheapest next level first, then locked, then complete.
    static OrderedMap<int, std::vector<const Table_Upgrade_Data*>> GetUpgradeDatas(int theme);
    // The rows of any theme whose `Value1` is this number.
    static std::vector<const Table_Upgrade_Data*> GetUpgradeDatas(E_BuffType type, int value);
    static std::vector<const Table_Upgrade_Data*> GetThemeUpgradeDatas(E_BuffType type, int theme);
    // All of it is to be paid; an empty list is free. Nothing for a null row.
    static std::optional<std::vector<GoodsGroup>> GetUpgradePriceGroup(const Table_Upgrade_Data* upgrade);

    // ---- Passes and season missions

    // `value` is a month or a theme.
    static const Table_SeasonPassCtrl_Data* GetSeasonPassCtrlData(int value, E_SeasonCondition condition);
    // By the `Value` of their themes' tiles.
    static OrderedMap<int, const Table_SeasonPassCtrl_Data*> GetSeasonPassCtrlData(E_SeasonCondition condition);
    // The first pass of that month or theme, whatever its `Condition`.
    static const Table_SeasonPassCtrl_Data* GetSeaonPassCtrData(int value);

    static std::vector<const Table_SeasonPass_Data*> GetSeasonPassDataList(int group);
    // The points that reach the step at this position, counted from 0.
    static int GetSeasonPassCnt(int group, int step);

    // Whether the reward of the SeasonPass row with this `Index` has been taken.
    using IsPassReceivedDelegate = std::function<bool(int)>;
    static std::vector<RewardInfo> GetPassReceivePossibleList(bool hasPremium, int points,
                                                              const std::vector<const Table_SeasonPass_Data*>& track,
                                                              const IsPassReceivedDelegate& isFreeReceived,
                                                              const IsPassReceivedDelegate& isPremiumReceived);
    // A board unit gives the empty reward (item 0): the pass screens place those themselves.
    static RewardInfo GetRewardsFromSeasonPassData(const Table_SeasonPass_Data* step, bool paid);

    static const Table_SeasonPassMission_Data* GetSeasonMissionData(E_SeasonPassMissionType type);
    static const Table_SeasonPassMission_Data* GetSeasonMissionData(E_SeasonPassMissionType type, int value);
    // Different daily kinds; all of them, undrawn, if there are no more than `count`.
    static std::vector<E_SeasonPassMissionType> GetRandSeasonMission(int count);
    // The achievement at this step, clamped to the chain, and the sum of the targets before it.
    static const Table_SeasonPassMission_Data* GetMainSeasonMissionData(int step);
    static int GetMainSeasonMissionAchieve(int step);

    // ---- Costumes. A product's contents are the package group numbered by its `Index`.

    static std::vector<const Table_Costume_Data*> GetThemeCostume(int theme);
    // One entry per package row, null where that is no costume.
    static std::vector<const Table_Costume_Data*> GetThemeCostume(const Table_Shop_Data* product);
    static std::vector<const Table_Boutique_Data*> GetThemeCostumeBoutique(int theme, E_Shop_SubCategory section);
    // Owned or not.
    static std::vector<const Table_Costume_Data*> GetCustomerCostume(int customer);
    // One entry per owned costume, null where the table lacks it.
    static std::vector<const Table_Costume_Data*> GetCostumeList(int customer);
    static std::string GetCostumePath(const Table_Costume_Data* costume);
    static std::string GetCostumeCanvasPath(const Table_Costume_Data* costume);

    // A customer has the buffs of all its owned costumes, worn or not.
    static std::vector<const Table_CostumeBuff_Data*> GetCostumesBuff(int customer);
    static std::vector<const Table_CostumeBuff_Data*> GetCostumesBuff(const Table_Costume_Data* costume);
    // Their sum, capped by the configuration.
    static float GetCostumeBuffValue(int customer, E_CustomerBuffType type);
    static std::vector<std::string> GetCostumeAllBuffName(int customer);
    static std::vector<std::string> GetCostumeBuffName(const Table_Costume_Data* costume);

    // ---- Daily features

    static const Table_DailyBonus_Data* GetDailiyBonusData(int day);
    static const Table_DailyMission_Data* GetDailiyMissionData(E_MissionType type);
    // Different types, never `MissionAllClear`; but the whole table, undrawn, if it has no more than `count` rows.
    static std::vector<E_MissionType> GetRandDailyMission(int count);

    // ---- Tutorial

    static const Table_TutorialCtrl_Data* GetTutorialCtrlData(int group);
    static const Table_TutorialCtrl_Data* GetTutorialCtrlData(E_Content content);
    // That very step; null once the group has run out.
    static const Table_Tutorial_Data* GetNextTutorialData(int step, int group);
    // The first step of the next group that a later stage holds.
    static const Table_Tutorial_Data* GetNextGroupData(int group);
    static bool IsOpenedTutorial(int group, int stageNo);
    // The group of every step at that location, so a group can be listed more than once.
    static std::vector<int> GetTutorialLocation(std::string_view location);

    // ---- Boosts and continues

    static const Table_Item_Data* GetItemDataByBoostIndex(int boost, E_ItemQntType qntType);
    // Nothing unless the boost has all the rows that its slot needs.
    static std::optional<BoostElementDataGroup> GetBoostDataGroup(int boost);
    // The configured slots of that type, without the incomplete ones.
    static std::vector<BoostElementDataGroup> GetBoostElemDataGroupPerType(E_BoostType type);

    struct ContinueDataGroup {
        const Table_Shop_Data* ShopData = nullptr;
        const Table_Item_Data* ItemData = nullptr;
        float Value = 0;  // Of the item's boost.
    };
    static ContinueDataGroup GetDataGroupFromContinueData(const Table_Continue_Data* offer);

    // The lesson that opens the boosts of that attribute; nothing for those that are open from the start.
    static std::optional<E_Content> GetBoostContent(E_BoostAttribute attribute);
    // The stage number at which the boost opens, or -1.
    static int GetBoostUnlockLevel(const Table_Boost_Data* boost);

    // ---- Languages

    // The string id of the language's own name, or 0.
    static int GetLanguageDesIndex(E_Language language);
    static E_LanguageGroup GetNationalGroup();
};
