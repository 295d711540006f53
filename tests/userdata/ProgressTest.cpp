/*
 * Checks how saved progress turns into what the player sees: the current stage, tutorial state,
 * nickname, visit day, upgrade values and costume buffs. Expected numbers follow from the small
 * tables of the base fixture. Several tests restart the game halfway to separate what is saved
 * from what lives only in memory.
 */
#include "data/TableUtil.h"
#include "tests/userdata/UserDataTest.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Costume.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_Time.h"
#include "userdata/UserData_Upgrade.h"

namespace {

using ProgressTest = UserDataTest;

TEST_F(ProgressTest, TheCurrentStageFollowsTheLastWin) {
    // The current stage is the one whose number follows the last win: 20001 has number 1, so 20101
    // with number 2 is next. An unknown win such as 0 or 99999 starts at level 1, and winning the
    // last stage stays on level 4. The upgrade tutorial belongs to stage 2, so it is reached at
    // level 2 and passed from level 3.
    const struct {
        int lastWin, level, theme, stageOf201;
        bool isUpgradeReached, isUpgradePassed;
    } cases[] = {{0, 1, 200, 20101, false, false},    {99999, 1, 200, 20101, false, false},
                 {20001, 2, 201, 20101, true, false}, {20101, 3, 201, 20102, true, true},
                 {20102, 4, 202, 20101, true, true},  {20201, 4, 202, 20101, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastWin);
        User().Account->SaveMainStageLastClear(c.lastWin);
        EXPECT_EQ(User().Stage->GetCurrentLevel(), c.level);
        EXPECT_EQ(User().Stage->GetCurrentTheme(), c.theme);
        EXPECT_EQ(User().Stage->GetCurrentStage(201), c.stageOf201);
        EXPECT_EQ(User().Account->IsClearProgressTutorialGroup(E_Content::Upgrade), c.isUpgradeReached);
        EXPECT_EQ(User().Account->IsClearTutorialGroup(E_Content::Upgrade), c.isUpgradePassed);
        // No tutorial row exists for the roulette, and content without one counts as cleared.
        EXPECT_TRUE(User().Account->IsClearTutorialGroup(E_Content::Roulette));
    }
    User().Stage->SaveStageByIndex(20102);
    EXPECT_EQ(User().Stage->GetCurrentLevel(), 3);
}

TEST_F(ProgressTest, LessonsAndAcceptedNicknamesAreKept) {
    User().Account->UpdateTutorialIndex(3, 2, true);
    // The stray byte is not valid UTF-8. The name is accepted, and after a reload the byte reads
    // as the replacement character. The refused name must not overwrite it.
    EXPECT_TRUE(User().Account->ChangeNickname("Admin\xff"));
    EXPECT_FALSE(User().Account->ChangeNickname("admin"));
    Restart();
    EXPECT_EQ(User().Account->GetNickname(), "Admin\uFFFD");
    EXPECT_TRUE(User().Account->IsClearTutorialGroup(3));
    EXPECT_FALSE(User().Account->IsClearTutorialGroup(4));
}

TEST_F(ProgressTest, ABonusCollectedAWeekAgoIsOnOfferAgain) {
    UserData_Time& timer = *User().Timer;
    timer.SaveVisitRewardedDay(timer.GetVisitDay());
    // Day 7 is followed by day 1, the day already rewarded at the start. By then the old claim
    // must be gone, or the bonus would stay taken.
    for (int day : {2, 3, 4, 5, 6, 7, 1}) {
        timer.SaveVisitDay();
        EXPECT_EQ(timer.GetVisitDay(), day);
        EXPECT_NE(timer.GetVisitEvnetRewardDay(), day);
    }
}

TEST_F(ProgressTest, NewUpgradeLevelsAreToldApartUntilPresented) {
    // The -1 values show whether the call wrote its outputs even when it returns false.
    const auto valueOf = [](E_BuffType type) {
        float before = -1, added = -1;
        const bool found = User().TryGetUpgradeValue(201, type, before, added);
        return std::tuple(found, before, added);
    };
    User().Mission->SaveNewMission({E_MissionType::ThemeUpgrade});
    // Level 1 raises the price factor from 1.5 to 2, reported as 1.5 plus 0.5 until it has been
    // presented.
    User().Upgrade->UpdateUpgrade(201, 7, 1);
    EXPECT_TRUE(User().Mission->CheckMissionClear(E_MissionType::ThemeUpgrade));
    EXPECT_EQ(valueOf(E_BuffType::IncreaseFoodPrice), std::tuple(true, 1.5f, 0.5f));

    User().Upgrade->OnUpgradeAddApplied(201);
    // Level 5 is beyond the table, so the top value 4 applies: 2 already presented plus 2 new. The
    // split is not saved, and after the restart the full 4 counts as presented.
    User().Upgrade->UpdateUpgrade(201, 7, 5);
    EXPECT_EQ(valueOf(E_BuffType::IncreaseFoodPrice), std::tuple(true, 2.f, 2.f));
    Restart();
    EXPECT_EQ(valueOf(E_BuffType::IncreaseFoodPrice), std::tuple(true, 4.f, 0.f));

    User().Upgrade->UpdateUpgrade(201, 8, 1);
    EXPECT_EQ(valueOf(E_BuffType::AddFoodTool), std::tuple(true, 2.f, 0.f)) << "never below the base";
    // With just its base row the type reports false, but the base value 6 is still delivered.
    EXPECT_EQ(valueOf(E_BuffType::AddDrinkTool), std::tuple(false, 6.f, 0.f));
}

TEST_F(ProgressTest, OwnedCostumesCanBeWornAndTheirBuffsAddUpToTheCap) {
    UserData_Costume& costumes = *User().Costume;
    EXPECT_TRUE(costumes.IsEquipedCostume(505, 1));
    EXPECT_FALSE(costumes.EquipedCostume(505, 3));
    EXPECT_EQ(costumes.GetCostumePath(505), "");

    // Buying the same costume twice must count its buff of 4 once. Costume 2 adds 3, and the sum
    // of 7 is cut to the maximum of 5.
    costumes.PurchaseCostume(3);
    costumes.PurchaseCostume(3);
    EXPECT_EQ(TableUtil::GetCostumeBuffValue(505, E_CustomerBuffType::CustomerTipCoin), 4);
    costumes.PurchaseCostume(2);
    EXPECT_EQ(TableUtil::GetCostumeBuffValue(505, E_CustomerBuffType::CustomerTipCoin), 5);
    EXPECT_EQ(costumes.GetCostmes(505), (std::vector{2, 3}));

    EXPECT_TRUE(costumes.EquipedCostume(505, 3));
    Restart();
    // The costume data is fetched again because the restart has replaced the managers that the
    // earlier reference came from.
    EXPECT_EQ(User().Costume->GetCostumePath(505), "skier");
    EXPECT_FALSE(User().Costume->IsEquipedCostume(505, 1));
}

}  // namespace
