#pragma once

#include <cstdint>
#include <string>

#include "data/tables/TableFields.h"

// The designers' single values. Times are seconds.
struct Table_Config_Setting {
    float CustomerVisitTime = 0;       // Between one order and the next customer.
    float CustomerOrderRate = 0;       // Percent of patience given back per dish served.
    float CookingItemDisplayTime = 0;  // How long a cooking unit shows its dish instead of its machine.
    int32_t MonthlyPassEasyKey = 0;    // Monthly points for a win at difficulty 1,
    int32_t MonthlyPassNormalKey = 0;  // 2
    int32_t MonthlyPassHardKey = 0;    // and 3.
    int32_t HeartChargeTime = 0;
    int32_t MaxHeart = 0;
    std::string AccountDeletWord;  // To be typed before an account is deleted. When empty, nothing matches.
    int32_t MonthlyPassMaxHeart = 0;
    int32_t MonthlyPassClear2x = 0;      // The monthly pass's coin multiplier; no reward applies it.
    float BonusCustomerOrderTime = 0;    // Between the orders of a bonus stage.
    int32_t DailyMissionStartLevel = 0;  // Unused.
    int32_t DailyBonusStartLevel = 0;    // Despite its name: mission swaps allowed per day.
    float BoostWaitingDisplayTime = 0;   // How long the patience boost holds an order's timer.
    int32_t SeasonSkip10MGem = 0;        // Gems per started ten minutes of cooking skipped.
    int32_t SeasonDefaultStorage = 0;    // Slots of each refrigerator storage.
    float CustomerOrderTimeMax = 0;      // This and the next three cap the sums of costume buffs.
    float CustomerWaitTimeMax = 0;
    float CustomerTipCoinMax = 0;
    float CustomerOrderMoneyMax = 0;
    float CustomerLikeRate = 0;  // Percent.
    float ComboKeepTime = 0;
    int32_t MaxEnergy = 0;
    int32_t EnergyChargeTime = 0;
    int32_t SeasonPassMaxEnergy = 0;
    int32_t PlayRewardEnergy = 0;  // The package group that a main stage's win adds.
    float UpgradeDelayTime = 0;    // Between the steps of presenting new upgrades.
    int32_t ComboMax = 0;
    int32_t UnitCreateCount = 0;  // Units per spawn.
    int32_t AutoBoostSlot1 = 0;   // This and the next five are Boost rows.
    int32_t AutoBoostSlot2 = 0;
    int32_t AutoBoostSlot3 = 0;
    int32_t ManualBoostSlot1 = 0;
    int32_t ManualBoostSlot2 = 0;
    int32_t ManualBoostSlot3 = 0;
    int32_t RouletteAd = 0;       // Advertisement spins per day.
    int32_t SeasonCoinMerge = 0;  // Merges per coin unit in a season stage.
    int32_t SeasonAutoMergeTime = 0;
    int32_t TutorialEndLevel = 0;  // Below this level a cloud save is taken without asking.
    int32_t InhouseReward = 0;     // Gems for opening a promotion tile.
    int32_t PiggyBankRewardItemId = 0;
    int32_t PiggyBankRewardValue = 0;  // Saved per win.
    int32_t PiggyBankEnableBuyGem = 0;
    int32_t PiggyBankMaxGem = 0;
    int32_t PiggyBankShopId = 0;
    int32_t AdBankEnableReward = 0;
    int32_t AdBankMaxReward = 0;
    int32_t GemDiscountTime = 0;     // Granted for a won bonus stage.
    int32_t VipDailyReward = 0;      // A package group.
    int32_t RewardAdLevelTime1 = 0;  // By national group: the gift is offered at multiples of this level; 0 never.
    int32_t RewardAdLevelTime2 = 0;
    int32_t RewardAdLevelTime3 = 0;
    float BoutiqueCostomerSize = 0;         // Unused.
    int32_t MonthlyPassMassProduction = 0;  // Units of the mass boost's fourth choice.
    int32_t InterstitialAdLevelTime1 = 0;   // By national group: lobby arrivals between advertisements.
    int32_t InterstitialAdLevelTime2 = 0;
    int32_t InterstitialAdLevelTime3 = 0;
    int32_t VipAppearLevel = 0;  // Lobby arrivals between VIP offers.

    TABLE_FIELDS(CustomerVisitTime, CustomerOrderRate, CookingItemDisplayTime, MonthlyPassEasyKey, MonthlyPassNormalKey,
                 MonthlyPassHardKey, HeartChargeTime, MaxHeart, AccountDeletWord, MonthlyPassMaxHeart,
                 MonthlyPassClear2x, BonusCustomerOrderTime, DailyMissionStartLevel, DailyBonusStartLevel,
                 BoostWaitingDisplayTime, SeasonSkip10MGem, SeasonDefaultStorage, CustomerOrderTimeMax,
                 CustomerWaitTimeMax, CustomerTipCoinMax, CustomerOrderMoneyMax, CustomerLikeRate, ComboKeepTime,
                 MaxEnergy, EnergyChargeTime, SeasonPassMaxEnergy, PlayRewardEnergy, UpgradeDelayTime, ComboMax,
                 UnitCreateCount, AutoBoostSlot1, AutoBoostSlot2, AutoBoostSlot3, ManualBoostSlot1, ManualBoostSlot2,
                 ManualBoostSlot3, RouletteAd, SeasonCoinMerge, SeasonAutoMergeTime, TutorialEndLevel, InhouseReward,
                 PiggyBankRewardItemId, PiggyBankRewardValue, PiggyBankEnableBuyGem, PiggyBankMaxGem, PiggyBankShopId,
                 AdBankEnableReward, AdBankMaxReward, GemDiscountTime, VipDailyReward, RewardAdLevelTime1,
                 RewardAdLevelTime2, RewardAdLevelTime3, BoutiqueCostomerSize, MonthlyPassMassProduction,
                 InterstitialAdLevelTime1, InterstitialAdLevelTime2, InterstitialAdLevelTime3, VipAppearLevel);
};
