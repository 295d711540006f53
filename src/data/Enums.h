#pragma once

#include "data/tables/TableEnums.h"

// The enumerations that several parts of the game share, besides those that the tables hold.

// Decides which offers a player sees and how often advertisements come.
NAMED_ENUM(E_LanguageGroup, int32_t, PrimaryTarget = 1, NicheTarget, OtherTarget);

// The folder of a screen's prefab, its canvas, and its layer within that canvas (higher is on top).
NAMED_ENUM(E_UIDir, int32_t, Common, Game, Main, FieldUI, Test);
NAMED_ENUM(E_UICanvas, int32_t, None, Field, UI, Static);
NAMED_ENUM(E_UILayer, int32_t, UI_Base = 1000, UI_Popup = 2000, UI_Overlay = 3000);

// Presets of the colour palette.
NAMED_ENUM(E_ButtonColor, int32_t, NONE, WHITE, DISABLE, RED, YELLOW, GREEN, BLUE, PINK);
NAMED_ENUM(E_TextColor, int32_t, NONE, ENABLE, WHITE, DISABLE, ALERT, BUFF);

// The kinds of badge; each has its own counting rule.
NAMED_ENUM(E_ReddotType, int32_t, None, Attendance, DailyMission, Roulette, Shop, MonthlyPass, ThemePass, ThemeSelect,
           SeasonPass, SeasonPass_Misson, Package, StepPackage, ConditionPackage, Upgrade_Main, Upgrade_Season,
           PiggyBank, ADBank, BankGroup, SeasonRecipe);

NAMED_ENUM(E_OrderGiveResult, int32_t, None, Success, Fail);

// Where a unit that an order wants is held. Candidates are ranked by this value, lowest first.
NAMED_ENUM(E_OrderReqPriority, int32_t, None, CookMachine, Fridge_Cooked, MergeUnit, Fridge_Dough);

// What the in-game overlay highlights: a boost's targets, or the cause of a fail.
NAMED_ENUM(E_InGameStencilLayer, int32_t, Boost_Common, Boost_AddMerge, Fail_Customer, Fail_Food, None = 99);

// Why a rewarded advertisement is shown; analytics reports the name.
NAMED_ENUM(E_RewardADLog, int32_t, Null, DoubleCoin, FreeGem, FreeCoin, Roulette, AutoMerge, Ad_Refresh, Shop, Revive,
           FreeHeart, Ad_Step1_s1, Ad_Step2_s1, Ad_Step3_s1, Ad_Step4_s1, Ad_Step5_s1, Ad_Step1_s2, Ad_Step2_s2,
           Ad_Step3_s2, Ad_Step4_s2, Ad_Step5_s2);

// Why a rewarded advertisement gave nothing; `None` means that the player declined it.
NAMED_ENUM(E_RewardADFailType, int32_t, None, SDKError, NoInternet);

NAMED_ENUM(E_VazPlatform, int32_t, NONE, EDITOR, GOOGLE, APPLE);
