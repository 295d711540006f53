/*
 * Plays the reward confirmation, the daily bonus, the missions and the wheel, and checks that each
 * reward is paid once whatever interrupts it. Tests set up missions through the user data, open a
 * popup by command and then compare coins, gems and mission state. The interruptions are quick
 * repeated taps, screens destroyed under an advertisement and jumps of the clock. Coins and gems
 * start at zero, so most totals are the exact sums paid.
 */
#include "data/TableUtil.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/rows/PackageItem.h"
#include "userdata/UserData_Mission.h"

namespace {

constexpr int COIN_ITEM = 43001;

class DailyTest : public ShopFixture {
protected:
    using enum E_MissionType;

    // The given types don't include MissionAllClear, which the mission list adds as its last
    // entry.
    static void SetMissions(std::vector<E_MissionType> types) {
        User().Mission->ResetMission();
        User().Mission->SaveNewMission(types);
    }

    static std::vector<E_MissionType> MissionTypes() {
        std::vector<E_MissionType> types;
        for (const auto& [type, progress] : User().Mission->GetMission()) types.push_back(type);
        return types;
    }

    // Saves the target from the mission's own table row as progress, so the mission is complete
    // whatever its target is.
    static void Clear(E_MissionType type) {
        User().Mission->SaveMission(type, TableUtil::GetDailiyMissionData(type)->Value1);
    }

    // Two cells count as the same prize when they share the sprite object and all their texts.
    static std::pair<const Sprite*, std::vector<std::string>> ShownBy(const Node* cell) {
        return {cell->GetComponent<PackageItem>()->Icon()->GetSprite(), Target::TextsOf(*cell)};
    }
};

TEST_F(DailyTest, TheConfirmationGrantsExactlyOnceHoweverItEnds) {
    // The number is the gain in coins for a reward of 100, so 200 means doubled. The last ending
    // cuts off advertisements and the network and nothing here restores them, so it has to stay
    // last.
    const std::tuple<const char*, Action, int> endings[] = {
        {"taken", [&] { Hammer("Take"); }, 100},
        {"doubled", [&] { Run("tap Double\nwatch-ad"); }, 200},
        {"dismissed", [&] { Run("tap 20,1300"); }, 100},
        {"closed by code", [&] { UIManager::Inst->CloseAllPopups(true); }, 100},
        {"doubled after it has gone",
         [&] {
             Run("tap Double");
             WatchAdWhileTheScreensGo();
         },
         200},
        {"closed under the advertisement",
         [&] {
             // Closing the popup under a running advertisement settles it for the plain 100, and
             // the advertisement's end adds nothing. When all screens are destroyed instead, as in
             // the ending before, the doubled amount is still paid.
             Run("tap Double\nawait UI_Popup_Local_HouseAd");
             UIManager::Inst->GetUI("UI_Popup_RewardConfirm", E_UICanvas::UI)->CloseUI(false);
             Run("watch-ad");
         },
         100},
        {"advertisement failed", [&] { Run("fault ads.load fail\nnetwork None\ntap Double"); }, 100},
    };
    for (const auto& [name, end, amount] : endings) {
        SCOPED_TRACE(name);
        const int before = Coins();
        UIManager::Inst->ShowRewardPopup({{COIN_ITEM, 100}});
        Run("await Take");
        end();
        Run("await-no UI_Popup_RewardConfirm");
        EXPECT_EQ(Coins() - before, amount);
    }
}

TEST_F(DailyTest, EachDaysBonusIsTakenOnceInTheSameScene) {
    Run("open Main UI_Popup_DailyBonus\nexpect Day[0]/Today\ntap Claim\nawait Take\ntap Take");
    Hammer("Claim");
    EXPECT_EQ(Coins(), 50);

    Run("open Main UI_Popup_DailyBonus\nexpect Day[0]/Taken\nexpect Day[1]/Today");
    // On a day already claimed the button isn't green, and a tap on it just closes the popup.
    EXPECT_FALSE(IsGreen("Claim"));
    Run("tap Claim\nawait-no UI_Popup_DailyBonus");
    EXPECT_EQ(Coins(), 50);

    NextDay();
    Run("open Main UI_Popup_DailyBonus\ntap Claim\nawait Take\ntap Take");
    EXPECT_EQ(Gems(), 5);
}

TEST_F(DailyTest, TakingAllMissionsSumsThemWithTheAllClearReward) {
    SetMissions({CookingServe, UseBoost, WatchAd});
    for (const E_MissionType type : {CookingServe, UseBoost, WatchAd}) Clear(type);
    Run("open Main UI_Popup_DailyMission\ntap ClaimAll\nawait Take\nexpect UI_Popup_RewardConfirm x220\ntap Take");
    // The 220 coins cover the three missions and the all-clear reward together, so further taps on
    // either kind of claim button must add nothing.
    Hammer("ClaimAll");
    Hammer("Mission/Claim");
    EXPECT_EQ(Coins(), 220);
    EXPECT_EQ(Gems(), 15);
    Run("expect Progress 3/3");
}

TEST_F(DailyTest, AGemSwapCostsOneGemAndKeepsTheRow) {
    SetMissions({CookingServe, StageClear, WatchAd});
    // Progress of 1 is saved first so that the " 0/" at the end shows a fresh mission in the row.
    User().Mission->SaveMission(StageClear, 1);
    GiveGems(5);
    Run("open Main UI_Popup_DailyMission\ntap Mission[1]/Swap\nawait ByGem");
    Hammer("ByGem");

    EXPECT_EQ(Gems(), 4);
    const std::vector<E_MissionType> types = MissionTypes();
    // Entry 1 is compared with itself because the new mission can be of another type; the check is
    // that its neighbours and the length haven't changed.
    EXPECT_EQ(types, (std::vector{CookingServe, types.at(1), WatchAd, MissionAllClear}));
    EXPECT_TRUE(Shows("Mission[1]/Task", " 0/"));
}

TEST_F(DailyTest, NewMissionsThatComeDuringAnAdvertisementAreLeftAlone) {
    // StageClear is in both sets on purpose: a claim begun on the old one must not mark the new
    // one of the same type as rewarded.
    const std::vector tomorrows{NoBurnStageClear, StageClear, ThemeUpgrade};
    SetMissions({CookingServe, StageClear, UseBoost});
    Clear(StageClear);
    Run("open Main UI_Popup_DailyMission\ntap Mission[1]/Claim\nawait Double\ntap Double");
    SetMissions(tomorrows);
    Run("watch-ad");
    EXPECT_FALSE(User().Mission->CheckMissionRewarded(StageClear));

    // The same holds for a swap: the row it was started on belongs to missions that are replaced
    // before the advertisement ends.
    Run("tap Mission[0]/Swap\nawait ByAd\ntap ByAd");
    SetMissions({CookingServe, StageClear, UseBoost});
    Run("watch-ad");
    EXPECT_EQ(MissionTypes(), (std::vector{CookingServe, StageClear, UseBoost, MissionAllClear}));
}

// Between the end of the day and the reset the clock reads "-" and leaves the countdown to the reset, while what the
// popup opened stays in front of it and can be finished; the reset's missions show as soon as it has come.
TEST_F(DailyTest, AfterTheDayHasRunOutTheClockWaitsForTheReset) {
    SetMissions({CookingServe, StageClear, UseBoost});
    Clear(CookingServe);
    Clear(StageClear);
    Run("open Main UI_Popup_DailyMission");
    // Stops the day's timer with no reset, which leaves the clock at "-". UseBoost is completed
    // only after the popup was opened, so its green button proves that the rows were refreshed.
    TimeManager::Inst->PauseTimer(E_Item::None);
    Clear(UseBoost);
    Run("wait 1.5\nexpect Timer -");
    EXPECT_TRUE(IsGreen("Mission[2]/Claim")) << "opening again shows the missions as they stand";

    // The wait gives the popup time for another refresh, which must not cover the swap dialog.
    Run("tap Mission[1]/Swap\nawait ByAd\nwait 2.5\nexpect Timer -");
    EXPECT_EQ(TimeManager::Inst->GetRemainingTime(E_Item::None), 0);
    EXPECT_TRUE(Target::IsReachable(*Target::FindAll("ByAd").at(0)));

    Run("tap UI_Popup_Common_ChangeMission/Close\nawait-no UI_Popup_Common_ChangeMission\ntap Mission[0]/Claim");
    Run("await Take\nwait 2.5");
    Hammer("Take");
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(User().Mission->CheckMissionRewarded(CookingServe));

    NextDay();
    Run("wait 1.5");
    EXPECT_TRUE(Shows("Timer", ":"));
    Run("expect-no Mission[0]/Done");
}

TEST_F(DailyTest, TheWheelCannotBeDismissedAndPaysWhatIsUnderThePointer) {
    // With advertisements skipped, the first spin counts as normal and the next three as bonus, so
    // the hint runs from 0/3 to 3/3.
    SkipAds();
    Run("open Main UI_Popup_Roulette");
    for (int spin = 0; spin <= 3; ++spin) {
        Hammer("Spin");
        // Neither Close nor a tap outside may end the spin, and the prize must not appear within
        // the first second.
        Run("tap Close\ntap 20,1300\nwait 1\nexpect-no Take\nawait Take");

        // The pointer is at the top of the wheel, so the prize with the greatest y is the one to
        // be paid.
        const Node* topmost =
            std::ranges::max(Target::FindAll("Prize"), {}, [](Node* cell) { return cell->Position().y; });
        EXPECT_EQ(ShownBy(Target::FindAll("UI_Popup_RewardConfirm/PackageItem").at(0)), ShownBy(topmost));
        Run(Format("tap 20,1300\nexpect Hint {0}/3", spin));
    }
    EXPECT_FALSE(IsGreen("Spin"));
    Run("tap Spin\nexpect-events 1 m_roulette type=normal\nexpect-events 3 m_roulette type=bonus skip=True");
}

TEST_F(DailyTest, APaidSpinGivesItsPrizeWhenTheWheelHasGone) {
    // Uses up the normal spin, so the next one needs an advertisement. That spin still counts
    // after the screens are gone, which makes two.
    User().Mission->UpdateRouletteCnt(false);
    Run("open Main UI_Popup_Roulette\ntap Spin");
    WatchAdWhileTheScreensGo();
    Run("await Take\ntap Take");
    EXPECT_EQ(User().Mission->GetData().RouletteCnt, 2);
}

}  // namespace
