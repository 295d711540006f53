/*
 * Checks the daily missions and the three reward tracks (monthly, season and theme): when a step
 * is reached, what can be claimed and what remains after a claim or a reset. The tracks share one
 * table of three steps of 10 points, but each keeps its own points and claim records, and they
 * count steps differently. Claims change the saved data at once, so restarts in between prove that
 * nothing can be paid twice.
 */
#include <set>

#include "data/TableUtil.h"
#include "tests/userdata/UserDataTest.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_ThemeReward.h"
#include "userdata/UserData_Time.h"

namespace {

using enum E_MissionType;

class RewardsTest : public UserDataTest {
protected:
    static std::vector<E_MissionType> MissionRows() {
        std::vector<E_MissionType> types;
        for (const auto& [type, mission] : User().Mission->GetMission()) types.push_back(type);
        return types;
    }

    // The base constructor has installed the tables by the time this member is filled. Rows 10, 11
    // and 12 are reached at 10, 20 and 30 points.
    const PassTrack track = TableUtil::GetSeasonPassDataList(1);
};

TEST_F(RewardsTest, ClearingAllMissionsPaysFourRewardsOnce) {
    UserData_Mission& missions = *User().Mission;
    missions.SetNewMission();
    missions.SaveMission(GetCoin, 10);
    missions.SaveMission(UseBoost, 1);
    EXPECT_FALSE(missions.CheckAllMissionClear());
    // The third finished mission also completes the all-clear row, which needs 3. That makes four
    // rewards from three missions.
    missions.SaveMission(ThemeUpgrade, 1);
    EXPECT_TRUE(missions.CheckAllMissionClear());

    std::vector<E_MissionType> paid;
    const auto pay = [&](bool, bool, const auto& marked) { paid = marked; };
    missions.ReceiveRewards(MissionRows(), pay);
    EXPECT_EQ(paid.size(), 4u);
    // ReceiveRewards hands over the marked rows, and saving them is a separate step. Without it
    // the restart would offer the same rewards again.
    missions.SaveMission(paid);
    Restart();

    User().Mission->SaveMission(GetCoin, 10);
    EXPECT_FALSE(User().Mission->CheckRemainReward());
    EXPECT_FALSE(User().Mission->CheckAllMissionClear());
    User().Mission->ReceiveRewards(MissionRows(), pay);
    // The list still held four entries from the first payout, so it is empty only if the callback
    // ran again with nothing to pay.
    EXPECT_TRUE(paid.empty());
}

TEST_F(RewardsTest, ASwappedMissionKeepsItsRowAndIsSaved) {
    User().Mission->SaveNewMission({GetCoin, UseBoost, ThemeUpgrade});
    std::set<E_MissionType> drawn;
    for (int swap = 0; swap < 60; ++swap) {
        // Progress is added before each swap so that a count carried over to the new mission would
        // show up as 1 at the end.
        User().Mission->SaveMission(MissionRows()[1], 1);
        User().Mission->ReAssignMission(MissionRows()[1]);
        drawn.insert(MissionRows()[1]);
    }
    const E_MissionType last = MissionRows()[1];
    Restart();
    EXPECT_EQ(MissionRows(), (std::vector{GetCoin, last, ThemeUpgrade, MissionAllClear}));
    EXPECT_EQ(User().Mission->GetMission().at(last).missioncount, 0);
    // The types on the other rows are not drawn, since a mission may not appear twice. Sixty swaps
    // make it very likely that each of the six possible types turns up.
    EXPECT_EQ(drawn, (std::set{NoAngryStageClear, NoBurnStageClear, CookingServe, StageClear, UseBoost, WatchAd}));
}

TEST_F(RewardsTest, TheMonthlyAndThemeGaugesCountStepsDifferently) {
    // The monthly gauge counts completed steps: 15 points give 1 and 30 give 3. The theme gauge
    // gives the index of the step being filled, and a full step still belongs to itself: 10 points
    // give 0, 15 give 1, and the last index is 2.
    const struct {
        int points, monthly, theme;
    } cases[] = {{0, 0, 0}, {10, 1, 0}, {15, 1, 1}, {30, 3, 2}, {100, 3, 2}};
    for (const auto& c : cases) {
        for (int item : {46001, THEME_POINTS}) User().Goods->SetItem(item, c.points);
        EXPECT_EQ(User().MonthReward->GetTargetStep(track), c.monthly) << c.points;
        EXPECT_EQ(User().themeReward->GetTargetStep(track, THEME_POINTS, 201), c.theme) << c.points;
    }
    EXPECT_EQ(User().themeReward->GetTargetStep({}, THEME_POINTS, 201), -1);

    User().themeReward->UpdatePremiumReward(10, 201);
    // The same difference at 100 points: for step 1 the monthly track takes off two steps and
    // leaves 80, the theme track takes off one and leaves 90.
    EXPECT_EQ(User().MonthReward->GetRemainPoint(1, track), 80);
    EXPECT_EQ(User().themeReward->GetRemainPoint(1, THEME_POINTS, 201, track), 90);
}

TEST_F(RewardsTest, TakingOneSideDoesNotOpenAnUnreachedOther) {
    User().MonthReward->UpdatePremiumReward(11);
    User().Season->UpdatePremiumReward(11);
    User().themeReward->UpdatePremiumReward(11, 201);
    for (int points : {19, 20}) {
        for (int item : {46000, 46001}) User().Goods->SetItem(item, points);
        for (bool premium : {false, true}) {
            // Row 11 needs 20 points. At 19 the premium side answers true because it was taken,
            // and the free side must stay closed.
            const bool expected = premium || points == 20;
            EXPECT_EQ(User().MonthReward->AbleRewardItem(11, 1, premium, track), expected);
            EXPECT_EQ(User().Season->AbleRewardItem(11, 1, premium, track), expected);
            EXPECT_EQ(User().themeReward->AbleRewardItem(11, 1, premium, points, 201, track), expected);
        }
    }
}

TEST_F(RewardsTest, AMonthsLeftoversAreOfferedThenEverythingIsCleared) {
    const DateTime march = Now();
    // 25 points reach rows 10 and 11. Row 10 is claimed on the free side, so one coin is left
    // over. The pass bought below is for April and must not add March's premium rewards.
    User().MonthReward->UpdateMissionCount(25);
    User().MonthReward->RecieveReward(track[0], false);
    User().Timer->SaveTime(TimeManager::TimerType::LastMonthlyUnReceivedTime, march);
    SetNow({2026, 4, 2});
    User().Goods->BuyMonthlyPass(2026, 4);
    EXPECT_EQ(User().MonthReward->GetUnReceivedPassRewards(march), std::vector{RewardInfo(COIN, 1)});

    User().MonthReward->ResetMonthReward();
    Restart();
    // This coin comes from the claim in March. Neither listing the leftovers nor the reset pays
    // them out.
    EXPECT_EQ(User().Goods->GetItem(COIN), 1);
    EXPECT_EQ(User().MonthReward->GetMissionCount(), 0);
    EXPECT_FALSE(User().MonthReward->IsFreeReward(10));
    EXPECT_FALSE(User().Timer->HasTimeKey(TimeManager::TimerType::LastMonthlyUnReceivedTime));
}

TEST_F(RewardsTest, AThemeClaimGrantsItsPackageAndCountsForThatThemeOnly) {
    User().Goods->SetItem(THEME_POINTS, 20);
    User().Goods->BuyThemePass(201);
    User().themeReward->RecieveReward(track[1], 201, true);
    User().themeReward->RecieveReward(track[0], 201, false);
    Restart();
    // Package 900 holds 2 free and 3 paid gems, and both kinds count as gems.
    EXPECT_EQ(User().Goods->GetGoods(E_Item::Gem), 5);
    EXPECT_EQ(User().themeReward->GetMissionClearID(201), 2);
    // At 20 points two rows are open. Theme 201 still has the premium side of the first and the
    // free side of the second. Theme 202 has the same points but no pass, so it is offered its two
    // free coins.
    EXPECT_EQ(User().themeReward->GetUnReceivedPassRewards(201),
              (std::vector{RewardInfo(900, "", 0), RewardInfo(COIN, 1)}));
    EXPECT_EQ(User().themeReward->GetUnReceivedPassRewards(202), std::vector(2, RewardInfo(COIN, 1)));
}

}  // namespace
