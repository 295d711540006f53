#pragma once

#include "engine/core/Enum.h"

// The enumerations that table fields hold. Table files store the numbers, and saves, sprites and sounds use the names,
// so neither may change. A downloaded row can hold a number that is no member.

// Stages and the board.
NAMED_ENUM(E_GameType, uint32_t, None, Main, Season, Tutorial);
NAMED_ENUM(E_StageEndType, uint32_t, None, Time, Customer);
NAMED_ENUM(E_StageFailType, uint32_t, None, NoBurn, NoAngry);
NAMED_ENUM(E_StageMissionType, uint32_t, None, Money, Food, Like, Season);
NAMED_ENUM(E_ContUseType, uint32_t, None, Item, Buff);
NAMED_ENUM(E_MergeType, uint32_t, None, Food, Drink, Coin, Bread);
NAMED_ENUM(E_CookLevel, uint32_t, None, Merge, Cook, Burn);  // `Merge` is raw.
NAMED_ENUM(E_CustomerType, uint32_t, None, Default, Unique, Bonus);
NAMED_ENUM(E_ThemeList, uint32_t, None, Theme, Inhouse);

// Boosts, upgrades and costume buffs.
NAMED_ENUM(E_BoostType, uint32_t, None, Auto, Manual, Continue);
NAMED_ENUM(E_BoostAttribute, uint32_t, None, CookDirectEnd, NoBurn, AutoServe, MergeStep, PatienceUp, MoreTime,
           MoreCustomer, KeepCombo, MassUnit);
NAMED_ENUM(E_BuffType, uint32_t, None, AddMergeLine, AddFoodTool, DecreaseFoodTime, AddDrinkTool, DecreaseDrinkTime,
           IncreaseFoodPrice, IncreaseDrinkPrice, RateFoodUnit, RateDrinkUnit);
NAMED_ENUM(E_CustomerBuffType, uint32_t, None, CustomerWaitTime, CustomerTipCoin, CustomerOrderWaitTime,
           CustomerOrderMoney);

// Goods.
NAMED_ENUM(E_Item, uint32_t, None, Heart, Energy, Coin, Boost, Gem, Item, Costume, MaxHeart, RewardCoin, MaxEnergy,
           FrideUnit, FrideFood);
NAMED_ENUM(E_ItemFeeType, uint32_t, None, Free, Time, Pay);
NAMED_ENUM(E_ItemQntType, uint32_t, None, Count, Unlimit);
NAMED_ENUM(E_RewardType, uint32_t, None, Item, Package, MergeFood, MergeCoin);

// Where the icons of gained goods fly.
NAMED_ENUM(E_UIType, uint32_t, Heart, Energy, Coin, Gem, BtnMain, BtnSeason, MonthlyPass, ThemePass, SeasonFride, Shop);

// The shop. An `IAP` row is granted directly; an `IAD` row is paid by watching an advertisement.
NAMED_ENUM(E_Buy_Type, uint32_t, None, IAP, IAD, Gem, Coin, Gemx2, GemCal, Free);
NAMED_ENUM(E_Limited_Type, uint32_t, None, Month, Daily, Count, Monthy10);
NAMED_ENUM(E_Shop_Category, uint32_t, None, Package, Boost, Money, Boutique);
NAMED_ENUM(E_Shop_SubCategory, uint32_t, None, DailyReward, Boost, Free, Gem, Coin, GemDiscount, VIP, BoutiquePackage,
           Season);
NAMED_ENUM(E_CondPackage, uint32_t, None, LevelFail, LevelClear, MonthDate, Weekly);
NAMED_ENUM(E_AdBank, uint32_t, None, Default, Rare);

// Missions and passes.
NAMED_ENUM(E_MissionType, uint32_t, MissionAllClear, NoAngryStageClear, NoBurnStageClear, CookingServe, GetCoin,
           StageClear, ThemeUpgrade, UseBoost, WatchAd);
NAMED_ENUM(E_SeasonCondition, uint32_t, None, Month, Theme, Season);
NAMED_ENUM(E_SeasonPassMission, uint32_t, None, Achieve, Daily);
NAMED_ENUM(E_SeasonPassMissionType, uint32_t, None, CompleteBread, CreateDough, CookingFood, KeepDough, OrderCustomer,
           GetMoney, SpeedCooking);

// The features that open stage by stage.
NAMED_ENUM(E_Content, uint32_t, None, Upgrade, Shop, DailyBonus, MassUnit, DailyMission, Roulette, AutoServe,
           MonthlyPass, MergeStep, SeasonGame, PatienceUp, CookDirectEnd, KeepCombo, Review, AppearSpawner, Combo,
           TutorialEnd, PiggyBank, AdBank, ConPackage, ThemePass, StepPackage, InterstitialAd, ZeroTuto, CookTime,
           AddCustomerTime, RemoveAutoServe, Ad2Reward);

// What a tutorial step shows or waits for.
NAMED_ENUM(E_TutorialType, uint32_t, Chat, SelectMainButton, SelectPlayButton, SelectCreate, SelectMerge, DragMerge,
           Appear, SelectUpgradeButton, SelectUpgrade320121, SelectUpgrade320141, SelectUpgrade320142, Burn, SelectBurn,
           AppearBoost, SelectBoostSlot1, SelectBoost52004, SelectBoostSlot2, SelectBoost52003, SelectBoostSlot3,
           SelectAutoBoostSlot1, SelectAutoBoostSlot2, SelectAutoBoostSlot3, AppearSeasonGame, SelectSeasonButton,
           SelectNewMenuClose, SelectReceipeButton, SelectCook, SelectBoost52002, AppearFood, AppearDrink);

// In the order of the String table's columns.
NAMED_ENUM(E_Language, int32_t, Ko, En, Ja, DE, ES, Fr, ID, MS, pt_PT, th, vi, zh_CN, zh_TW);
