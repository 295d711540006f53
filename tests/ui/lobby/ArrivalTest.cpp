/*
 * Checks what greets a player who arrives in the lobby: popups in their order, lessons,
 * interstitials, new decorations and icons flying to their buttons. Each test starts at a chosen
 * level, sets the stored counters that decide what is due, and begins an arrival either by script
 * or with explicit parameters. Greetings then collects the popups by closing them one by one. The
 * counters carry over between arrivals, so a second call in the same test shows what must not come
 * again.
 */
#include <gmock/gmock.h>

#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/DefineUtil.h"
#include "data/RewardInfo.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/scene/World.h"
#include "tests/ui/lobby/LobbyTest.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopup.h"
#include "ui/framework/goods/EarnGoods.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "userdata/UserData_CondPackage.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArrivalTest : public LobbyTest {
protected:
    // The popups that greet the player, in order, each closed before the next is looked for.
    std::vector<std::string> Greetings(std::string_view played = "") {
        Run(fmt::format("arrive {}", played));
        std::vector<std::string> names;
        for (;;) {
            // Each popup gets one second to appear. A second with nothing shown ends the list, so
            // the gap between two popups has to stay shorter than that.
            game->Wait(1);
            const std::vector<UIPopup*> shown = World::FindAll<UIPopup>();
            if (shown.empty()) return names;
            // Greetings must come one at a time; two at once would be a fault in their sequence.
            EXPECT_EQ(shown.size(), 1u);
            names.push_back(shown.front()->Name());
            shown.front()->SetUIState(UIBase::E_UIState::Closed);
        }
    }

    static void StageStarted(int secondsAgo) {
        const DateTime start = TimeManager::Inst->GetRealElapsedTimeAsDateTime() - TimeSpan::FromSeconds(secondsAgo);
        // Writes the start time as stored text, in place of playing a stage for that long.
        Prefs().SetString(DefineUtil::PLAYERPREFS_LAST_GAMESTART_TIME, start.ToString());
    }
};

TEST_F(ArrivalTest, ANewDayBringsItsPopupsOneAfterAnother) {
    StartAt(23);
    // A last reward two days back makes the daily bonus due on the first arrival. The second
    // arrival no longer brings it, nor the VIP offer, and the visit count has reached 2.
    TimeManager::Inst->SaveLastUpdateTime(TimeManager::TimerType::DailyRewardTime,
                                          TimeManager::Inst->GetCurrentTime() - TimeSpan::FromDays(2));
    EXPECT_THAT(Greetings(),
                ElementsAre("UI_Popup_DailyBonus", "UI_Popup_Roulette", "UI_Popup_VipPackage", "UI_Popup_ADReward"));
    EXPECT_THAT(Greetings(), ElementsAre("UI_Popup_Roulette", "UI_Popup_ADReward"));
    EXPECT_EQ(Prefs().GetInt("LobbyVIPCount"), 2);
}

TEST_F(ArrivalTest, APlayerOutOfEnergyArrivesAtTheEntryPopupWhichCoversTheTabs) {
    StartAt(17);
    Run(R"(tap Season
           await UI_Base_SeasonGame_Top
           wait 2
           give Energy -100
           tap Energy
           await UI_Popup_Common_Goods
           tap UI_Popup_Common_Goods/Play
           await UI_Popup_Game_Enter
           wait 3
           expect ThemeTab)");
    // The tab exists, as the script has just found it, but a tap cannot reach it through the
    // popup. That is why the tap has to throw.
    EXPECT_THROW(Run("tap ThemeTab"), PlaytestFailure);
    EXPECT_TRUE(IsShown("UI_Popup_Game_Enter"));
}

TEST_F(ArrivalTest, AStageOfFiveMinutesMakesTheReturnAFreshVisit) {
    StartAt(9);
    // With the visit count at 0 the VIP offer stays away, so that the list shows the roulette
    // alone.
    Run("pref LobbyVIPCount 0");
    StageStarted(295);
    EXPECT_THAT(Greetings("Main"), IsEmpty());
    // 295 seconds are not yet a fresh visit, while exactly 300 are, so the limit itself is
    // included.
    StageStarted(300);
    EXPECT_THAT(Greetings("Main"), ElementsAre("UI_Popup_Roulette"));
    // The arrival uses up the stored start time, so it cannot make a later return fresh as well.
    EXPECT_FALSE(Prefs().HasKey("LastGameStartTime"));
}

TEST_F(ArrivalTest, ABeginnerGetsOnlyTheUpgradeAskedForAndTheFirstDailyBonus) {
    StartAt(3);
    // Without a value the script clears the entry, so the daily bonus counts as never opened.
    Run("pref IsFirstOpen_DailyBonus");
    EXPECT_THAT(Greetings("Main"), ElementsAre("UI_Popup_DailyBonus"));
    EXPECT_THAT(Greetings(), IsEmpty());
    BeginArrival({{"GameType", E_GameType::Main}, {"IsUpgrade", true}});
    Run("await UI_Popup_Upgrade");
}

TEST_F(ArrivalTest, ANewFeaturesLessonComesBeforeThePopupsOfTheArrival) {
    Start("MainScene");
    // The cleared count makes the VIP offer due. It has to stay back while the lesson's chat is
    // open, and come once the lesson has been followed.
    Run("reach-level 6 lesson \n pref LobbyVIPCount \n arrive Main \n wait 3 \n expect UI_Common_Tutorial/Chat");
    EXPECT_FALSE(IsShown("UI_Popup_VipPackage"));
    Run("follow-tutorial \n await UI_Popup_VipPackage \n expect-no UI_Common_Tutorial");
    EXPECT_THAT(Greetings("Main"), IsEmpty()) << "the lesson is over";
}

TEST_F(ArrivalTest, AConditionOfferTakesTheVipOffersTurn) {
    StartAt(17);
    // Three losses in the theme bring up the condition offer. It replaces the VIP offer for one
    // arrival only, and that offer follows on the next.
    for (int loss = 0; loss < 3; ++loss) User().CondPackage->UpdateCondition_LevelFail(201);
    EXPECT_THAT(Greetings("Main"), ElementsAre("UI_Popup_CondPackage_1"));
    // A single offer has its own button; the shared tray button is for several.
    Run("expect PackageGroup/Package\nexpect-no Packages");
    EXPECT_THAT(Greetings("Main"), ElementsAre("UI_Popup_VipPackage"));
}

TEST_F(ArrivalTest, TheFirstInterstitialIsDueAtOnceAndRestartsTheCount) {
    StartAt(23);
    // No advertisement count is stored yet, and that makes the first interstitial due immediately.
    Run("pref LobbyVIPCount 0\narrive Main\nwatch-ad\nexpect-event m_ad_interstitial a_count=0 skip=False");
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Prefs().GetInt("LobbyADWatchCount", -1), 0);
    EXPECT_THAT(Greetings("Main"), IsEmpty());
    EXPECT_EQ(Prefs().GetInt("LobbyADWatchCount"), 1);
}

TEST_F(ArrivalTest, TheAdvertisementGiftComesOncePerDueLevel) {
    StartAt(60);
    // A stored advertisement count of 0 holds back the interstitial, so that only the gift is
    // seen. The second arrival at the same level must bring nothing.
    Run("pref LobbyVIPCount 0\npref LobbyADWatchCount 0");
    EXPECT_THAT(Greetings("Main"), ElementsAre("UI_Popup_ADReward"));
    EXPECT_THAT(Greetings("Main"), IsEmpty());
}

TEST_F(ArrivalTest, ANewDecorationShowsAloneOnceBeforeTheRewardsFly) {
    StartAt(14);
    Run("pref LobbyVIPCount 0\nexpect MenuBoard\nexpect-no Parasol");
    // Saving stage 15 after the lobby has opened at 14 is what makes the decoration new for the
    // next arrival.
    User().Stage->SaveStageByIndex(TableUtil::GetStageData(15)->Index);
    const Params afterWin{{"GameType", E_GameType::Main},
                          {"IsMainGameSuccess", true},
                          {"StageRewards", std::vector{RewardInfo(E_Item::Coin, 3)}}};
    BeginArrival(afterWin);
    // During the show the play button, the hearts and the tabs are hidden, and no reward may fly
    // yet.
    Run("wait 1\nexpect Parasol/Sparkles\nexpect-no Start\nexpect-no Hearts\nexpect-no HomeTab");
    EXPECT_THAT(World::FindAll<EarnGoods>(), IsEmpty());
    Run("await Start\nexpect Hearts\nexpect PiggyBank");
    // Three coins of the reward and one icon for the piggy bank make four.
    EXPECT_EQ(World::FindAll<EarnGoods>().size(), 4u);

    Run("wait 3");
    // The same parameters again: the decoration is now known, so it stands there without sparkles
    // and the lobby shows at once.
    BeginArrival(afterWin);
    Run("expect Start\nexpect Parasol\nexpect-no Parasol/Sparkles");
}

TEST_F(ArrivalTest, ABankIconLandsOnItsButtonInTheClosedTrayAndABankWithoutOneFliesNothing) {
    StartAt(30);
    Run("pref LobbyVIPCount 0\npref LobbyADWatchCount 0");
    // A win without stage rewards, so the single icon in flight belongs to the bank.
    BeginArrival({{"GameType", E_GameType::Main}, {"IsMainGameSuccess", true}});
    Run("await Start\nexpect BankTray");
    const std::vector<EarnGoods*> flying = World::FindAll<EarnGoods>();
    ASSERT_EQ(flying.size(), 1u);
    const Handle<EarnGoods> icon = flying.front();
    Node* piggyBank = Target::FindAll("PiggyBank").at(0);
    game->Await([&] { return !icon->IsActiveSelf(); }, "the icon to land");
    // The tray was closed when the arrival began, so the landing point is compared with the centre
    // of the button as it now stands.
    EXPECT_LT(Distance(icon->GetNode()->Position(), Util::FindChild(piggyBank, "CENTER")->Position()), 0.01f);
    game->Wait(0.1f);
    EXPECT_GT(piggyBank->LocalRotation(), 0) << "the button shakes";

    // With no button to fly into, the tray stays shut and nothing counts as flown.
    MainScene& lobby = *MainScene::Inst;
    piggyBank->Destroy();
    // The tray is shut again first, so that it being open afterwards could only come from the new
    // flight.
    lobby.LobbyUI->HideAllGroupButtons();
    game->Wait(1);
    EXPECT_FALSE(lobby.ShootEffects());
    Run("expect-no BankTray");
    // An advertisement watched feeds the other bank, whose button still exists, so an icon flies
    // and the tray opens.
    lobby.IsADWatched = true;
    EXPECT_TRUE(lobby.ShootEffects()) << "the other bank has its button";
    EXPECT_EQ(World::FindAll<EarnGoods>().size(), 1u);
    Run("expect BankTray");
}

TEST_F(ArrivalTest, TheSeasonButtonHandsOutTheLastSeasonsRewardsBeforeItEnters) {
    StartAt(15);
    User().Season->OnSeasonGameEnter(701);
    User().Season->UpdateMissionCount(1000);
    // Long enough away for season 701 to have ended with its earned rewards still waiting.
    Run("away 10400000");
    BeginArrival({{"GameType", E_GameType::Season}});

    Run("tap Season");
    game->Step(3);
    ASSERT_TRUE(MainScene::Inst);
    EXPECT_THAT(User().Season->GetUnReceivedPassRewards(), testing::Not(IsEmpty()));
    // The sequence refuses a popup that it already holds, so false here proves that the tap has
    // queued the reward popup.
    EXPECT_FALSE(UIManager::Inst->AddPopupSequence("UI_Popup_Season_Reward", E_UIDir::Game, E_Content::None))
        << "it should be waiting already";

    // Once nothing is left to hand out, the same button enters the stage, and the new season 702
    // is current.
    User().Season->ResetAll();
    Run("tap Season\nawait UI_Base_SeasonGame");
    EXPECT_EQ(User().Season->GetCurrentTheme(), 702);
}

TEST_F(ArrivalTest, AReloadInMidArrivalBuildsTheLobbyAnew) {
    StartAt(4);
    BeginArrival({{"GameType", E_GameType::Tutorial}});
    // The progress changes while the first arrival is still running, so the rebuilt lobby must
    // show level 6 and not the one it started with.
    User().Stage->SaveStageByIndex(TableUtil::GetStageData(6)->Index);
    Run("pref LobbyVIPCount 0");
    MainScene::Inst->ReLoadScene();
    Run("wait 4\nexpect Start \"Level 6\"\nfollow-tutorial\ntap ThemeTab\nawait UI_Base_Main_Theme");
    // A second set of hearts would mean that the old lobby had survived the reload.
    EXPECT_EQ(Target::FindAll("Hearts").size(), 1u);
}

TEST_F(ArrivalTest, AFinishedSeasonOrMonthWithNothingLeftIsResetUnasked) {
    StartAt(15);
    // The season is entered but no progress is made, so it ends without rewards to collect.
    User().Season->OnSeasonGameEnter(701);
    Run("pref LobbyVIPCount 0\naway 10400000");
    // The names are not needed; the call plays the arrival through to its end. Theme 0 then means
    // that no season is current.
    Greetings();
    EXPECT_EQ(User().Season->GetCurrentTheme(), 0);
    DateTime month;
    EXPECT_FALSE(TimeManager::Inst->TryGetSaveTime(TimeManager::TimerType::LastMonthlyUnReceivedTime, month));
}

}  // namespace
