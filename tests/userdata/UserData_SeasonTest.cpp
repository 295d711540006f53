/*
 * Exercises the progress of a season: board, orders, missions, refrigerator and pass rewards.
 * Every test begins with the spring theme entered, then saves progress and checks it after a
 * restart, a change of theme or a move of the clock. Buying the pass goes through the goods data,
 * and its effect is read back here.
 */
#include "userdata/UserData_Season.h"

#include "data/TableManager.h"
#include "data/tables/Table.h"
#include "tests/userdata/UserDataTest.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Upgrade.h"

namespace {

class SeasonTest : public UserDataTest {
protected:
    SeasonTest() { Season().OnSeasonGameEnter(SPRING); }

    static UserData_Season& Season() { return *User().Season; }
    static void BuyPass() { User().Goods->BuySeasonPass(2026, TableManager::SeasonPassCtrl->Find(72)); }

    // Returns the slots that are then taken, in the order they were filled.
    static std::vector<int> FillRefrigerator() {
        // Twenty tries are more than the slots there are, so the refused ones at the end are
        // expected. The result relies on Units iterating in insertion order, not by slot number.
        for (int tries = 0; tries < 20; ++tries) Season().AddRefrigeratorUnit(E_CookLevel::Merge, 6);
        std::vector<int> slots;
        for (const auto& [slot, unit] : Season().GetRefrigeratorData(E_CookLevel::Merge).Units) slots.push_back(slot);
        return slots;
    }
};

TEST_F(SeasonTest, PlayResumesWhereItWasLeft) {
    const Table_Merge_Data dough{.Index = 6};
    Season().SaveBoardStatus(2, 1, &dough);
    Season().SaveBoardStatus(0, 3, &dough);
    // A null unit clears the cell, which leaves only the one saved as 2, 1 and looked up below as
    // 2001.
    Season().SaveBoardStatus(0, 3, nullptr);
    Season().SaveCookStatus({4000, 6, "2026-03-11 12:00:00", 30});
    Season().SaveOrderStatus({0, 506, {}});
    Season().SaveOrderStatus({1, 505, {{6, 0, 2}}});
    // Saving under a number already in use replaces that order, so the count goes from 0 to 1 and
    // no second order appears.
    Season().SaveOrderStatus({1, 505, {{6, 1, 2}}});
    Season().RemoveOrder(0);
    Restart();
    Season().OnSeasonGameEnter(SPRING);

    ASSERT_EQ(Season().GetSeasonBoardStatus().size(), 1u);
    EXPECT_EQ(Season().GetTargetBoardStatus(2001).value().UnitIndex, 6);
    EXPECT_EQ(Season().GetTargetCookData(4000).value().AddTime, 30);
    ASSERT_EQ(Season().GetSeasonOrderStatus().size(), 1u);
    EXPECT_EQ(Season().GetSeasonOrderStatus()[0].Elements.at(0).Count, 1);
    // Entering the same theme again grants no energy; a different theme would bring it to 100.
    EXPECT_EQ(User().Goods->GetGoods(E_Item::Energy), 50);
}

TEST_F(SeasonTest, AnotherThemeStartsAfreshWithMoreEnergy) {
    User().Upgrade->UpdateUpgrade(SPRING, 1, 2);
    User().Upgrade->UpdateUpgrade(201, 7, 1);
    Season().UpdateMissionCount(15);
    Season().UpdateMonthReward(10);
    Season().TryAddRecipeLevel(3);
    Season().OnSeasonGameEnter(WINTER);
    Restart();

    // A bare object that knows only its theme serves as the yardstick: equal save data means that
    // nothing from spring was carried over.
    UserData_Season fresh;
    fresh.Parse(R"({"Theme":701})");
    EXPECT_EQ(Season().GetSaveData(), fresh.GetSaveData());
    EXPECT_EQ(Season().GetMissionCount(), 0);
    EXPECT_EQ(User().Upgrade->GetUpgradeLv(SPRING, 1), 0);
    EXPECT_EQ(User().Upgrade->GetUpgradeLv(201, 7), 1);
    EXPECT_EQ(User().Goods->GetGoods(E_Item::Energy), 100);
}

TEST_F(SeasonTest, ATermMayRunOverNewYear) {
    Season().OnSeasonGameEnter(WINTER);
    const std::pair<DateTime, bool> days[] = {{{2026, 11, 30}, true},
                                              {{2026, 12, 1}, false},
                                              {{2027, 1, 1}, false},
                                              {{2027, 2, 28}, false},
                                              {{2027, 3, 1}, true}};
    for (const auto& [day, isFinished] : days) {
        SetNow(day);
        // Cleared for each day, because the theme must be reported whether or not the term is
        // over.
        int theme = 0;
        EXPECT_EQ(Season().IsPlayingSeasonFinished(theme), isFinished) << day.ToString();
        EXPECT_EQ(theme, WINTER);
    }
}

TEST_F(SeasonTest, TheFirstRefrigeratorSlotsAreThePasses) {
    int stored = 0;
    Season().OnRefrigeratorAddEvent = [&](E_CookLevel, int) { ++stored; };
    Season().OnRefrigeratorRemoveEvent = [&](E_CookLevel, int) { --stored; };
    Season().AddRefrigeratorSlot(E_CookLevel::Merge);
    EXPECT_EQ(FillRefrigerator(), (std::vector{4, 5, 6}));
    BuyPass();
    EXPECT_EQ(FillRefrigerator(), (std::vector{4, 5, 6, 0, 1, 2, 3}));

    // The unit named must match the one in the slot: slot 4 holds 6, not 7, so nothing is removed
    // and no event is raised.
    EXPECT_FALSE(Season().RemoveRefrigeratorUnit(E_CookLevel::Merge, 4, 7));
    EXPECT_TRUE(Season().RemoveRefrigeratorUnit(E_CookLevel::Merge, 4, 6));
    EXPECT_EQ(stored, 6);
    // Without the pass only slots 4 to 6 are open. Slot 4 is empty, but the 6 units left already
    // exceed those 3 slots.
    SetNow(Now().AddYears(1));
    EXPECT_FALSE(Season().AddRefrigeratorUnit(E_CookLevel::Merge, 6)) << "units in lapsed slots still count";
}

TEST_F(SeasonTest, LeftoversIncludeThePremiumSideAfterTheTerm) {
    // 25 points reach the steps at 10 and 20. The free reward at 10 is taken, which leaves one;
    // the pass adds the premium side of both steps, making three.
    Season().UpdateMissionCount(25);
    Season().UpdateMonthReward(10);
    EXPECT_EQ(Season().GetUnReceivedPassRewards().size(), 1u);
    BuyPass();
    SetNow({2027, 1, 2});
    EXPECT_EQ(Season().GetUnReceivedPassRewards().size(), 3u);
}

TEST_F(SeasonTest, MissionsLastADayAndTheBreadChainTheSeason) {
    using enum E_SeasonPassMissionType;
    const auto take = [](E_SeasonPassMissionType type) {
        bool taken = false;
        // If the callback never ran, this would read as a refusal.
        Season().ReceiveReward(type, [&](bool success, auto) { taken = success; });
        return taken;
    };
    Season().SetNewMission();
    Season().SaveMission(KeepDough, 3);
    for (int level : {1, 2}) Season().SaveMission(CompleteBread, level);
    EXPECT_TRUE(Season().CheckMissionClear(KeepDough));
    EXPECT_TRUE(take(CompleteBread));
    EXPECT_TRUE(take(KeepDough));
    Restart();
    Season().SaveMission(KeepDough, 1);
    EXPECT_FALSE(take(KeepDough));

    // The new missions are saved inside the callback, after the reset. KeepDough loses its
    // progress, while the bread count keeps its 1 + 2 = 3.
    Season().ResetMission([](bool) { Season().SaveNewMission({KeepDough, GetMoney}); });
    EXPECT_FALSE(Season().CheckMissionClear(KeepDough));
    EXPECT_FALSE(Season().CheckMissionClear(GetMoney)) << "it has no row";
    EXPECT_EQ(Season().GetAchieve(), 1);
    EXPECT_EQ(Season().GetMissionCompleteBread().missioncount, 3);
}

}  // namespace
