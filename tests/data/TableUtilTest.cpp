/*
 * Each test loads a few hand-written rows, asks TableUtil about them and compares the indices that
 * come back. Rows are put in an awkward order, repeated or left incomplete on purpose, so that the
 * expected index shows which rule decided. Id and Ids turn rows into numbers, with 0 for a missing
 * row. Where the answer depends on the date, the locale or stored preferences, a test platform
 * supplies them, and it must exist before the query runs.
 */
#include "data/TableUtil.h"

#include <gmock/gmock.h>

#include "data/TableManager.h"
#include "data/queries/UpgradeOrder.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TestPlatform.h"
#include "tests/support/TestTables.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

namespace {

// A row's Index, or 0 for none.
int Id(const auto* row) {
    return row ? row->Index : 0;
}

std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto* row : rows) ids.push_back(Id(row));
    return ids;
}

}  // namespace

TEST(TableUtil, FindsTheItemOfAKindOfGoods) {
    TestTables tables({{"Item", R"(Index,Type,FeeType,QntType
                                   9,Heart,Pay,Count
                                   8,Heart,Free,Unlimit
                                   7,Heart,Free,Count
                                   6,Coin,Pay,Count
                                   5,Coin,Free,Count)"}});
    // Row 9 has another fee type and row 8 another quantity type, so 7 is the first row to match
    // all three. No match gives -1.
    EXPECT_EQ(TableUtil::GetGoodsId(E_Item::Heart, E_ItemFeeType::Free, E_ItemQntType::Count), 7);
    EXPECT_EQ(TableUtil::GetGoodsId(E_Item::Heart, E_ItemFeeType::Time, E_ItemQntType::Count), -1);
    // The fee type doesn't decide for coins: row 6 is Pay but comes first in the file, and it wins
    // over the Free row 5.
    EXPECT_EQ(TableUtil::GetGoodsId(E_Item::Coin, E_ItemFeeType::Free, E_ItemQntType::Count), 6);
    EXPECT_THAT(TableUtil::GetGoodsIdList(E_Item::Heart), ElementsAre(9, 8, 7));
    // A reward given by kind becomes the free, counted item of that kind, which is row 7 here. Gem
    // has no row and becomes item 0.
    EXPECT_EQ(RewardInfo(E_Item::Heart, 3), RewardInfo(7, 3));
    EXPECT_EQ(RewardInfo(E_Item::Gem, 3), RewardInfo(0, 3));
}

TEST(TableUtil, TheDailyPackageHoldsUntilTheResetAndCanBeAnyRow) {
    TestPlatform platform;
    TestTables tables({{"Package", "Index,GroupId \n 1,10 \n 2,10 \n 3,10 \n 4,20 \n 5,20"}});
    std::set<int> seen;
    for (int day = 0; day < 40; ++day) {
        // Deleting the stored draw stands for the daily reset, and the next call draws anew. The
        // call after that has to repeat the draw.
        platform->GetPreferences().DeleteKey("ShopPackageCount");
        const auto drawn = Ids(TableUtil::GetRandomShopPackages(10));
        EXPECT_EQ(Ids(TableUtil::GetRandomShopPackages(10)), drawn);
        seen.insert(drawn.begin(), drawn.end());
    }
    // With three equally likely rows, the chance that 40 draws miss one of them is about 3 in 10
    // million.
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));

    // The stored number may lie outside the group asked for. Group 20 has two rows, so 2 wraps
    // round to the first, row 4, and 7 to the second, row 5. A negative number must also land on a
    // row.
    for (auto [stored, row] : {std::pair{2, 4}, {7, 5}, {-1, 5}}) {
        platform->GetPreferences().SetInt("ShopPackageCount", stored);
        EXPECT_THAT(Ids(TableUtil::GetRandomShopPackages(20)), ElementsAre(row));
    }
    EXPECT_THAT(TableUtil::GetRandomShopPackages(30), IsEmpty());
}

TEST(TableUtil, ConditionPackagesFollowTheCalendarAndTheCounters) {
    TestPlatform platform;
    // The moment, the last day of the offer and the days left, for offers that open on the 10th.
    // The last day counts in full: from noon on the 10th to the end of the 20th are 10.5 days.
    // Before the window the answer is 0, and after it the answer is negative. A last day of 31
    // means February 28 in a month that ends there.
    const std::tuple<DateTime, int, double> windows[] = {
        {{2026, 3, 9, 23}, 20, 0},     {{2026, 3, 10, 12}, 20, 10.5}, {{2026, 3, 21, 12}, 20, -0.5},
        {{2026, 12, 31, 12}, 31, 0.5}, {{2026, 2, 28, 12}, 31, 0.5},
    };
    for (const auto& [now, lastDay, daysLeft] : windows) {
        platform->GetClock().Set(now);
        const Table_CondPackage_Data offer{.Condition = E_CondPackage::MonthDate, .Value1 = 10, .Value2 = lastDay};
        EXPECT_EQ(TableUtil::CondData_GetLeftTime(&offer, {}), daysLeft * 86400) << now.ToString();
        EXPECT_EQ(TableUtil::CondData_IsStartPossible(&offer, 0), daysLeft > 0) << now.ToString();
    }

    const Table_CondPackage_Data sundays{.Condition = E_CondPackage::Weekly, .Value1 = 7, .LimiteTime = 100};
    // The clock still shows February 28, 2026, from the last window, which is a Saturday.
    EXPECT_FALSE(TableUtil::CondData_IsStartPossible(&sundays, 0));
    platform->GetClock().Set({2026, 3, 1, 0, 0, 30});
    EXPECT_TRUE(TableUtil::CondData_IsStartPossible(&sundays, 0));
    // The offer began at midnight and lasts 100 seconds, of which 30 have passed.
    EXPECT_EQ(TableUtil::CondData_GetLeftTime(&sundays, {2026, 3, 1}), 70);

    // The same offer serves both conditions: clears are compared with Value1 and fails with
    // Value2. Reaching the number is enough.
    for (auto [condition, needed] : {std::pair{E_CondPackage::LevelClear, 5}, {E_CondPackage::LevelFail, 3}}) {
        const Table_CondPackage_Data offer{.Condition = condition, .Value1 = 5, .Value2 = 3};
        EXPECT_FALSE(TableUtil::CondData_IsStartPossible(&offer, needed - 1));
        EXPECT_TRUE(TableUtil::CondData_IsStartPossible(&offer, needed));
    }
}

// The lobby's open theme knows no term over New Year, while the theme of the day does.
TEST(TableUtil, SeasonsRunOverNewYearAndEndOnDaysThatExist) {
    TestPlatform platform;
    // Terms are written as month and day: 1220 to 110 runs from December 20 to January 10. Theme 1
    // has no term, and the term of theme 3 ends on a day that exists only in leap years.
    TestTables tables({{"Theme", "Index,Theme,TermStart,TermEnd \n 1,11,0,0 \n 2,12,1220,110 \n 3,13,201,229"}});
    // The moment, the row of the day's theme, the opened theme's number and the last day of the
    // term. In December the end lies in the next year, in January in the same one. February 29
    // becomes the 28th in 2027 and stays the 29th in 2028.
    const std::tuple<DateTime, int, int, DateTime> cases[] = {
        {{2026, 12, 20}, 2, -1, {2027, 1, 10}},
        {{2027, 1, 5}, 2, -1, {2027, 1, 10}},
        {{2027, 1, 10, 23, 59, 59}, 2, -1, {2027, 1, 10}},
        {{2027, 2, 1}, 3, 13, {2027, 2, 28}},
        {{2028, 2, 29, 10}, 3, 13, {2028, 2, 29}},
    };
    for (const auto& [now, theme, opened, lastDay] : cases) {
        SCOPED_TRACE(now.ToString());
        platform->GetClock().Set(now);
        EXPECT_EQ(Id(TableUtil::GetThemeData()), theme);
        EXPECT_EQ(TableUtil::GetOpenedTheme(), opened);
        // A term ends at 23:59:59 on its last day, which is 86399 seconds after that day began.
        EXPECT_EQ(now + TableUtil::GetThemeEndLeftTime(theme), lastDay.AddSeconds(86399));
    }
    platform->GetClock().Set({2027, 1, 11});
    EXPECT_EQ(TableUtil::GetOpenedTheme(), -1);
    // At midnight after the last day the term is over by one second. The end does not jump ahead
    // to next year's term.
    EXPECT_EQ(TableUtil::GetThemeEndLeftTime(2).WholeSeconds(), -1);
    // A theme without a term counts as ended at about the start of the calendar, some 740,000 days
    // ago. An unknown theme gives zero instead.
    EXPECT_LT(TableUtil::GetThemeEndLeftTime(1).Days(), -700000);
    EXPECT_EQ(TableUtil::GetThemeEndLeftTime(4), TimeSpan());
}

TEST(TableUtil, FindsStagesOrdersAndUnitsInFileOrder) {
    LogCapture log;
    TestTables tables({
        {"Theme", "Index,Theme,Type,MergeId \n 1,11,Main,10 11 \n 2,12,Main, \n 3,13,Season,"},
        {"Stage", "Index,Theme,StageNo \n 102,1,2 \n 101,1,1 \n 301,3,1 \n 302,3,1"},
        {"Merge", "Index,Group,Type,Level \n 1,12,Food,1 \n 2,11,Food,1 \n 3,12,Food,2"},
        {"StageOrder", R"(Index,OrderType1,OrderValue1,OrderType2,OrderValue2
                          9,Food,1,Drink,1
                          5,Food,2,,
                          9,Food,2,,)"},
        {"StepPackage", "Index,Group,Sort \n 1,1,2 \n 2,2,1 \n 3,1,1"},
    });
    EXPECT_EQ(Id(TableUtil::GetStageData(1)), 101);
    // The stages are keyed by StageNo but keep the order of the file, where stage 2 comes first.
    EXPECT_THAT(TableUtil::Stage_GetStageGroup(1), ElementsAre(Key(2), Key(1)));
    // Theme 12 is of type Main too, but it has neither merge groups nor stages, and it is left
    // out.
    EXPECT_THAT(TableUtil::Theme_GetMainThemes(), ElementsAre(Key(11)));
    EXPECT_EQ(Id(TableUtil::GetStageOrderData(E_MergeType::Food, 2)), 9);
    EXPECT_EQ(Id(TableUtil::GetStageOrderData(E_MergeType::Drink, 1)), 0);
    // Theme 1 uses merge groups 10 and 11. Row 1 fits in type and level but belongs to group 12,
    // so row 2 is the answer, and level 2 exists only in group 12.
    EXPECT_EQ(Id(TableUtil::Merge_GetData(1, E_MergeType::Food, 1)), 2);
    EXPECT_EQ(Id(TableUtil::Merge_GetData(1, E_MergeType::Food, 2)), 0);
    // Step packages are the exception to file order: Sort decides, so row 3 comes before row 1.
    EXPECT_THAT(Ids(TableUtil::GetStepPackages(1)), ElementsAre(3, 1));
    EXPECT_THAT(log.errors, IsEmpty());

    // Rows 301 and 302 share StageNo 1. The whole group is then refused, and the error names the
    // second of them.
    EXPECT_THAT(TableUtil::Stage_GetStageGroup(3), IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre("Table Stage: row 302 repeats the key 1"));
}

// A group's next level is the row at that position in the file, while its rows come back by coin price.
TEST(TableUtil, ListsUpgradesCheapestThenLockedThenCompleteWithTheirRowsByCoinPrice) {
    TestTables tables({{"Upgrade", R"(Index,Theme,Group,ConStage,CoinPrice,GemPrice
                                      40,1,4,0,0,0
                                      30,1,3,0,0,0
                                      31,1,3,5,100,0
                                      50,1,5,0,0,0
                                      51,1,5,0,500,0
                                      10,1,1,0,0,0
                                      11,1,1,0,500,0
                                      12,1,1,0,0,30
                                      20,1,2,0,0,0
                                      21,1,2,0,200,5
                                      60,2,6,0,0,0)"}});
    // At level 0 the next row of a group is its second one. Group 2 costs 200 coins, groups 1 and
    // 5 cost 500 and keep their file order, group 3 needs more than stage 5, and group 4 has no
    // further row. Group 6 belongs to another theme.
    const auto untouched = UpgradesInDisplayOrder(1, 5, [](int) { return 0; });
    EXPECT_THAT(untouched, ElementsAre(Key(2), Key(1), Key(5), Key(3), Key(4)));
    // Row 12 costs only gems, so its coin price is 0 and it moves ahead of row 11.
    EXPECT_THAT(Ids(untouched.at(1)), ElementsAre(10, 12, 11));
    // Stage 6 unlocks group 3. Group 1 now faces row 12 with a coin price of 0 and leads, while
    // group 2 has no row left and joins the complete ones.
    EXPECT_THAT(UpgradesInDisplayOrder(1, 6, [](int group) { return group <= 2 ? 1 : 0; }),
                ElementsAre(Key(1), Key(3), Key(5), Key(2), Key(4)));

    const auto price = [](int index) { return TableUtil::GetUpgradePriceGroup(TableManager::Upgrade->Find(index)); };
    EXPECT_EQ(price(21), (std::vector<GoodsGroup>{{E_Item::Coin, 200}, {E_Item::Gem, 5}}));
    // A free upgrade has an empty price, while a row that doesn't exist has no price at all.
    // Callers can tell the two apart.
    EXPECT_EQ(price(20), std::vector<GoodsGroup>{});
    EXPECT_EQ(price(99), std::nullopt);
}

TEST(TableUtil, CollectsThePassRewardsThatAreReachedAndNotTaken) {
    TestTables tables(
        {{"SeasonPass",
          R"(Index,Group,StepQnt,FreeRewardType,FreeRewardId,FreeRewardValue,PaidRewardType,PaidRewardId,PaidRewardIcon
                                         1,3 4,10,Item,41,2,Package,70,Gift
                                         2,3,10,MergeFood,2,1,Item,42,Gift
                                         3,3,20,Item,43,1,Item,43,
                                         4,3,1,Item,44,1,Item,44,
                                         5,,1,,,,,,)"}});
    // Row 1 lists groups 3 and 4 but is found under 3 only.
    EXPECT_THAT(TableUtil::GetSeasonPassDataList(4), IsEmpty());
    // The points add up to and including the step, which counts from 0: step 2 needs 10 + 10 + 20
    // = 40. A step below 0 needs nothing, and one past the end needs the total of 41.
    for (auto [step, points] : {std::pair{-1, 0}, {0, 10}, {2, 40}, {INT32_MAX, 41}}) {
        EXPECT_EQ(TableUtil::GetSeasonPassCnt(3, step), points);
    }

    const auto track = TableUtil::GetSeasonPassDataList(3);
    const auto none = [](int) { return false; };
    const auto first = [](int index) { return index == 1; };
    // 20 points reach rows 1 and 2. The MergeFood reward of row 2 is no item and comes back as an
    // empty entry, not skipped. Without the paid pass its callback is not used, so it may be null.
    EXPECT_THAT(TableUtil::GetPassReceivePossibleList(false, 20, track, none, nullptr),
                ElementsAre(RewardInfo(41, 2), RewardInfo(0, 0)));
    // Rewards come row by row, the free one before the paid one. The free reward of row 1 is
    // already taken, and row 3 would need 40 points.
    EXPECT_THAT(TableUtil::GetPassReceivePossibleList(true, 25, track, first, none),
                ElementsAre(RewardInfo(70, "Gift", 0), RewardInfo(0, 0), RewardInfo(42, 0)));
}

TEST(TableUtil, TiesPassesToMonthsAndThemeTiles) {
    TestTables tables({
        {"SeasonPassCtrl",
         "Index,Condition,ConditionValue \n 1,Month,x \n 2,Season,201 \n 3,Theme,201 \n 4,Theme,9 \n 5,None,7"},
        {"Theme", "Index,Theme \n 201,21"},
        {"ThemeList", "Index,Value \n 1,201 \n 2,21"},
    });
    EXPECT_EQ(Id(TableUtil::GetSeasonPassCtrlData(201, E_SeasonCondition::Theme)), 3);
    // The value "x" is no number, and it must not pass for 0.
    EXPECT_EQ(Id(TableUtil::GetSeasonPassCtrlData(0, E_SeasonCondition::Month)), 0);
    // Row 5 has the value asked for, but the condition None matches nothing.
    EXPECT_EQ(Id(TableUtil::GetSeasonPassCtrlData(7, E_SeasonCondition::None)), 0);
    EXPECT_EQ(Id(TableUtil::GetSeaonPassCtrData(201)), 2);
    // The keys are theme numbers, not row indices: the value 201 leads to Theme row 201, whose
    // number is 21. Row 4 names a theme that doesn't exist and is dropped.
    EXPECT_THAT(TableUtil::GetSeasonPassCtrlData(E_SeasonCondition::Theme),
                ElementsAre(testing::Pair(21, TableManager::SeasonPassCtrl->Find(3))));
    // The tile is found by the theme's number, 21. ThemeList row 1 holds the row index 201 and
    // must not match.
    EXPECT_EQ(Id(TableUtil::GetThemeList(TableManager::SeasonPassCtrl->Find(3))), 2);
    EXPECT_EQ(Id(TableUtil::GetThemeList(TableManager::SeasonPassCtrl->Find(1))), 0);
}

TEST(TableUtil, DrawsDifferentMissionsAndWalksTheAchievements) {
    using enum E_MissionType;
    using enum E_SeasonPassMissionType;
    TestTables tables({
        {"DailyMission", "Index,Type \n 1,WatchAd \n 2,MissionAllClear \n 3,GetCoin \n 4,UseBoost"},
        {"SeasonPassMission", R"(Index,Type,Value1
                                 1,CompleteBread,5
                                 2,GetMoney,1
                                 3,CompleteBread,10
                                 4,GetMoney,2
                                 5,KeepDough,1
                                 6,CompleteBread,20)"},
    });
    std::set<E_SeasonPassMissionType> seen;
    for (int day = 0; day < 20; ++day) {
        // MissionAllClear is not drawn while the other kinds are enough, so three missions out of
        // these rows are the other three, in any order.
        EXPECT_THAT(TableUtil::GetRandDailyMission(3), testing::UnorderedElementsAre(WatchAd, GetCoin, UseBoost));
        seen.insert(TableUtil::GetRandSeasonMission(1).at(0));
    }
    // CompleteBread is never drawn, because its rows form the chain of main missions. Twenty draws
    // miss one of two equally likely kinds about twice in a million.
    EXPECT_THAT(seen, ElementsAre(KeepDough, GetMoney));
    // When as many are asked for as there are rows, all come back in file order, MissionAllClear
    // included.
    EXPECT_THAT(TableUtil::GetRandDailyMission(4), ElementsAre(WatchAd, MissionAllClear, GetCoin, UseBoost));
    // Each kind is given once, so asking for three yields the two there are.
    EXPECT_THAT(TableUtil::GetRandSeasonMission(3), ElementsAre(GetMoney, KeepDough));
    EXPECT_THAT(TableUtil::GetRandSeasonMission(-1), IsEmpty());

    // The main missions are rows 1, 3 and 6, with goals of 5, 10 and 20. The last number is the
    // sum of the goals before the step: 5 + 10 = 15 at step 2. Past the end the last row stays,
    // with all 35 behind it.
    for (auto [step, row, before] : {std::tuple{-1, 1, 0}, {1, 3, 5}, {2, 6, 15}, {7, 6, 35}}) {
        EXPECT_EQ(Id(TableUtil::GetMainSeasonMissionData(step)), row);
        EXPECT_EQ(TableUtil::GetMainSeasonMissionAchieve(step), before);
    }
}

TEST(TableUtil, SellsTheCostumesOfTheGroupNumberedLikeTheProduct) {
    TestTables tables({
        {"Shop", "Index,PackageGroupId,Season \n 9100,9200,701"},
        {"Package", "Index,GroupId,ItemId \n 1,9100,44001 \n 2,9100,51 \n 3,9200,52"},
        {"Costume", "Index,Customer \n 51,5 \n 52,5"},
    });
    // Package group 9100 has the same number as the product itself. The group in its
    // PackageGroupId, 9200, would give costume 52.
    EXPECT_THAT(Ids(TableUtil::GetThemeCostume(701)), ElementsAre(51));
    // Asked by product, the list keeps an empty entry for item 44001, which is no costume. Asked
    // by season, it leaves that out.
    EXPECT_THAT(Ids(TableUtil::GetThemeCostume(TableManager::Shop->Find(9100))), ElementsAre(0, 51));
    EXPECT_EQ(TableUtil::GetCostumeCanvasPath(TableManager::Costume->Find(51)), "Game/Customer/Customer_5_Canvas");
}

TEST(TableUtil, TheNextLessonSkipsStagesThatHaveNone) {
    TestTables tables({
        {"TutorialCtrl", R"(Index,TutorialGroup,Stage,StageType
                            1,6,50,Main
                            2,1,4,Main
                            3,2,5,None
                            4,3,6,Main
                            5,4,6,Main
                            6,5,7,Season
                            7,7,51,Main)"},
        {"Tutorial", R"(Index,Group,Step,Location
                        11,1,1,
                        21,2,1,
                        41,4,1,
                        52,5,2,MainScene
                        51,5,1,MainScene
                        61,6,1,
                        71,7,1,)"},
    });
    // An unknown group starts with the lowest stage, 4. After stage 4, stage 5 has type None, and
    // stage 6 is passed over because its first group, 3, has no steps, although group 4 does. Of
    // group 5 the answer is step 1, not the row that comes first in the file. From stage 7 the
    // search crosses the gap to stage 50, and after 50 it finds nothing, even with a lesson on 51.
    for (auto [group, nextStep] : {std::pair{99, 11}, {1, 51}, {5, 61}, {6, 0}}) {
        EXPECT_EQ(Id(TableUtil::GetNextGroupData(group)), nextStep) << group;
    }
    // One entry for each matching row, so a group with two steps there appears twice. An empty
    // name doesn't match the rows whose location is blank.
    EXPECT_THAT(TableUtil::GetTutorialLocation("MainScene"), ElementsAre(5, 5));
    EXPECT_THAT(TableUtil::GetTutorialLocation(""), IsEmpty());
}

TEST(TableUtil, OffersOnlyBoostsThatHaveAllTheirRows) {
    TestTables tables({
        {"Config_Setting", R"(Field,Value
                              AutoBoostSlot1,2
                              AutoBoostSlot2,1
                              ManualBoostSlot1,4
                              ManualBoostSlot2,5
                              ManualBoostSlot3,3)"},
        {"Boost", R"(Index,Type,Attribute,Value,Price
                     1,Auto,AutoServe,0,80
                     2,Auto,NoBurn,0,80
                     3,Manual,MassUnit,2.5,80
                     4,Manual,MergeStep,0,81
                     5,Manual,PatienceUp,0,80)"},
        {"Item", R"(Index,Type,QntType,Value
                    10,Boost,Count,1
                    11,Boost,Unlimit,1
                    20,Boost,Count,2
                    30,Boost,Count,3
                    31,Boost,Unlimit,3
                    40,Boost,Count,4
                    50,Item,Count,5)"},
        {"Shop", "Index \n 80"},
        {"TutorialCtrl", "Index,Contents,Stage \n 1,None,1 \n 2,MassUnit,9"},
    });
    const auto slots = [](E_BoostType type) {
        std::vector<int> ids;
        for (const auto& slot : TableUtil::GetBoostElemDataGroupPerType(type)) {
            ids.insert(ids.end(), {Id(slot.BoostData), Id(slot.ItemData_Default), Id(slot.ItemData_Unlimit)});
        }
        return ids;
    };
    // Boost 2 is dropped because it has no Unlimit item, which automatic boosts need.
    EXPECT_THAT(slots(E_BoostType::Auto), ElementsAre(1, 10, 11));
    // Boost 4 has a price without a Shop row, and the only item for boost 5 is not of type Boost,
    // so both are dropped. A manual slot leaves the unlimited item empty, even though row 31
    // exists for boost 3.
    EXPECT_THAT(slots(E_BoostType::Manual), ElementsAre(3, 30, 0));
    // The level is the stage of the lesson whose Contents has the name of the boost's attribute:
    // MassUnit leads to stage 9. No such lesson, or no boost, gives -1.
    for (auto [boost, stage] : {std::pair{1, -1}, {2, -1}, {3, 9}, {99, -1}}) {
        EXPECT_EQ(TableUtil::GetBoostUnlockLevel(TableManager::Boost->Find(boost)), stage);
    }

    const Table_Continue_Data offer{.ContUseId = 30, .ShopId = 80};
    const auto [shop, item, value] = TableUtil::GetDataGroupFromContinueData(&offer);
    // The value is the boost's own: item 30 has the value 3, which names boost 3 and its 2.5.
    EXPECT_EQ(std::tuple(Id(shop), Id(item), value), std::tuple(80, 30, 2.5f));
}

TEST(TableUtil, GroupsPlayersByDeviceLanguage) {
    using enum E_LanguageGroup;
    TestPlatform platform;
    TestTables tables({{"DeviceLanguage", "Index,Language,Group \n 1,2,2 \n 2,3,0"}});
    // Only two languages have a row, so one of these locales gets the group of a language that has
    // none.
    for (auto [locale, group] : {std::pair{"ko", NicheTarget}, {"ja", OtherTarget}, {"fr", PrimaryTarget}}) {
        platform->GetDevice().SetLocale(locale);
        EXPECT_EQ(TableUtil::GetNationalGroup(), group) << locale;
    }
    EXPECT_EQ(TableUtil::GetLanguageDesIndex(E_Language::Fr), 1205);
    // A language without a description gives 0.
    EXPECT_EQ(TableUtil::GetLanguageDesIndex(E_Language{13}), 0);
}
