/*
 * Requests rewarded and interstitial advertisements in a running game and checks both the answer
 * and what is recorded: the bank count, missions, analytics and attribution. The helpers leave a
 * word in `heard` for each callback, scripts passed to Run play or close the advertisement, and
 * Heard waits half a second before emptying the list. Where a test reads `heard` directly, the
 * answer must already be there. An advertisement is used up by showing it, so several tests wait
 * for the next to load before asking again. Faults are written to the server folder before Start
 * or switched on by a script.
 */
#include "services/Vaz_AD.h"

#include "app/Util.h"
#include "data/ConfigData.h"
#include "engine/core/Time.h"
#include "services/Vaz_Log.h"
#include "services/backends/Backends.h"
#include "tests/services/ServiceTest.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_Shop.h"

namespace {

using enum E_RewardADLog;

class Vaz_ADTest : public ServiceTest {
protected:
    // The shop index matters only for the Shop type; the other requests here pass -1.
    void Ask(E_RewardADLog type = FreeHeart, int shopIndex = -1) {
        Vaz_AD::Inst->ShowRewardAd(type, shopIndex, Note("reward"), Note("fail"));
    }
    void AskInterstitial() { Vaz_AD::Inst->ShowInterstitial(Note("shown"), Note("fail")); }
    static int Banked() { return UserDataManager::Inst->Bank->GetADBankSaveAmount(); }
};

TEST_F(Vaz_ADTest, OnlyAWatchedAdvertisementRewardsAndIsCounted) {
    Start();
    UserData_Mission& missions = *UserDataManager::Inst->Mission;
    // Gives the player a mission that watching can advance, so that the saved text differs once a
    // view is counted.
    missions.SaveNewMission({E_MissionType::WatchAd});
    const std::string missionsBefore = missions.GetSaveData();

    Ask();
    Run("await UI_Popup_Local_HouseAd\nwait 4");
    EXPECT_EQ(Time::Scale(), 0);
    Run("tap UI_Popup_Local_HouseAd/Close");
    // Closing early calls neither callback, not even "fail", and the time scale must still go back
    // to 1 or the game would stay frozen.
    EXPECT_EQ(Heard(), Texts{});
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(missions.GetSaveData(), missionsBefore);

    Ask();
    Run("watch-ad\nexpect-no UI_Common_SmallLoading");
    EXPECT_EQ(Heard(), Texts{"reward"});
    EXPECT_EQ(Banked(), 1);
    EXPECT_NE(missions.GetSaveData(), missionsBefore);
    EXPECT_EQ(Attributed(), Texts{Vaz_Log::AttributionId("ad_Roulette")});
    const auto events = Records(LocalServer::ANALYTICS_FILE);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "m_ad_reward");
    // Compares the dumped text, so the order of the parameters matters and so does every value
    // being a string. The a_count of 1 shows that the advertisement closed early was not counted,
    // and the UID is "null" because nobody has signed in.
    EXPECT_EQ(events[0]["parameters"].dump(),
              R"({"UID":"null","stage":"0","theme":"200","a_count":"1","skip":"False","type":"FreeHeart"})");

    EXPECT_FALSE(Backends::Inst->Ads->IsReady(AdFormat::Rewarded));
    Run("wait 3");
    EXPECT_TRUE(Backends::Inst->Ads->IsReady(AdFormat::Rewarded));
}

TEST_F(Vaz_ADTest, OwnedItemsSkipTheShowButNotTheBookkeeping) {
    Start();
    // Recording the two packages as bought is what makes the requests below succeed with nothing
    // shown.
    UserDataManager::Inst->Shop->UpdatePackageHistory(ConfigData::SkipReward);
    UserDataManager::Inst->Shop->UpdatePackageHistory(ConfigData::Interstitial);
    Ask(Shop, 8513);
    Ask(Shop, 8514);
    AskInterstitial();
    EXPECT_EQ(heard, (Texts{"reward", "reward", "shown"}));
    // The two rewards and the interstitial all count towards the bank, but only two attribution
    // records appear.
    EXPECT_EQ(Banked(), 3);
    EXPECT_EQ(Attributed(), (Texts{"", ""}));
    Run("expect-event m_ad_reward a_count=1 skip=True type=Ad_Step3_s2\nexpect-event m_ad_reward a_count=2 type=Shop");
}

TEST_F(Vaz_ADTest, ACallbackMayAskForTheNextOne) {
    Start();
    // The second request is made from within the first one's callback, so the first must be fully
    // cleared away before that callback runs. Otherwise AutoMerge would be taken for a double tap.
    // The only "reward" heard is AutoMerge's.
    Vaz_AD::Inst->ShowRewardAd(Roulette, -1, [this] { Ask(AutoMerge); });
    Run("watch-ad\nwatch-ad");
    EXPECT_EQ(Heard(), Texts{"reward"});
    Run("expect-event m_ad_reward a_count=1 type=Roulette\nexpect-event m_ad_reward a_count=2 type=AutoMerge");
}

TEST_F(Vaz_ADTest, ADoubleTapShowsOneAdvertisementAndStillRewards) {
    Start();
    // The second tap comes once while the show starts without delay and once while it is held back
    // half a second, the time in which nothing is on screen yet.
    for (const char* showDelay : {"clear", "0.5"}) {
        Run(fmt::format("fault ads.show {}\nwait 4", showDelay));
        Ask();
        Ask();
        Run("watch-ad\nwait 2\nexpect-no UI_Popup_Local_HouseAd");
        // One word for two requests: the second neither pays twice nor adds a "fail".
        EXPECT_EQ(Heard(), Texts{"reward"}) << showDelay;
    }

    Run("fault ads.show hang\nwait 4");
    Ask();
    // Just past the 15 seconds after which a show that never begins stops blocking. The abandoned
    // request adds no word of its own.
    Run("wait 15.1\nfault ads.show clear");
    Ask();
    Run("watch-ad");
    EXPECT_EQ(Heard(), Texts{"reward"}) << "one that never appears must not block the next for good";
}

TEST_F(Vaz_ADTest, EveryFailureAnswersOnceAndHidesTheIndicator) {
    server.Write(LocalServer::FAULTS_FILE, R"({"reachability": "None"})");
    Start();
    Ask();
    EXPECT_EQ(Heard(), Texts{"fail"});
    Run(fmt::format("expect-no UI_Common_SmallLoading\nexpect UI_Common_ToastMessage \"{}\"", Util::GetDes(1049)));

    Run("fault ads.load hang\nnetwork Wifi");
    // The later request takes this one's place, and neither of its callbacks may run after that.
    Vaz_AD::Inst->ShowRewardAd(Revive, -1, Note("replaced"), Note("replaced"));
    Run("wait 5");
    Ask();
    // The 15 seconds run from the latest request. After 14.8 nothing has been said, and the half
    // second in Heard brings it to 15.3, by which time the failure has arrived. Counted from the
    // replaced request it would have come about five seconds earlier.
    Run("wait 14.8\nexpect UI_Common_SmallLoading");
    EXPECT_EQ(heard, Texts{});
    EXPECT_EQ(Heard(), Texts{"fail"});
    Run("expect-no UI_Common_SmallLoading");

    Run("fault ads.load clear\nfault ads.show fail");
    Ask();
    EXPECT_EQ(Heard(), Texts{"fail"});
    Run("expect-no UI_Common_SmallLoading\nexpect-events 0 m_ad_reward");
}

TEST_F(Vaz_ADTest, RetriesBackOffAndStop) {
    server.Write(LocalServer::FAULTS_FILE, R"({"ads.load": "fail"})");
    Start();
    const Lifetime listener;
    std::vector<long> gaps;
    double last = Time::Elapsed();
    Backends::Inst->Ads->Event.Subscribe(&listener, [&](AdFormat format, AdEvent) {
        // Measures the time since the previous event and moves `last` forward in one expression.
        // Interstitial events are left out because they would break up the gaps.
        if (format == AdFormat::Rewarded)
            gaps.push_back(std::lround(Time::Elapsed() - std::exchange(last, Time::Elapsed())));
    });
    // The ten gaps add up to 382 seconds: 62 for the doubling steps and five times 64. An eleventh
    // attempt would fall at 446, well inside the 520, so its absence shows that the retries stop.
    Run("wait 520");
    EXPECT_THAT(gaps, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64, 64, 64, 64));
}

TEST_F(Vaz_ADTest, AnInterstitialSucceedsWhenDisplayedAndFailsWhenNoneIsReady) {
    Start();
    AskInterstitial();
    // The answer comes on display, before watch-ad has finished the advertisement.
    EXPECT_EQ(Heard(), Texts{"shown"});
    Run("watch-ad");
    AskInterstitial();
    // Nothing has been loaded since the last show, so this fails. By the next request, after
    // Heard's half second, another is ready.
    EXPECT_EQ(Heard(), Texts{"fail"});
    AskInterstitial();
    EXPECT_EQ(Heard(), Texts{"shown"});
    EXPECT_EQ(Banked(), 2);
}

TEST_F(Vaz_ADTest, TheSimulatedAdvertisementMustRunToItsEnd) {
    options.settings.testAdOnWifi = true;
    Start();
    Ask();
    // Neither a close button nor a skip may be offered at 4.8 seconds, and a tap on the
    // advertisement must not end it.
    Run("wait 4.8\ntap 375,1200\nexpect-no UI_Popup_Common_TempAD/Close\nexpect-no Skip");
    EXPECT_EQ(Time::Scale(), 0);
    // Now about 29 seconds in, closing is possible but still too early and counts as a failure.
    // The second run waits 30.2 seconds and is rewarded.
    Run("wait 24\ntap UI_Popup_Common_TempAD/Close");
    EXPECT_EQ(Heard(), Texts{"fail"});
    EXPECT_EQ(Time::Scale(), 1);

    Ask();
    Run("wait 30.2\nexpect Result\ntap UI_Popup_Common_TempAD/Close\nwait 4\nexpect-no UI_Common_SmallLoading");
    EXPECT_EQ(Heard(), Texts{"reward"});
    EXPECT_FALSE(Backends::Inst->Ads->IsReady(AdFormat::Rewarded)) << "the mediation service was never started";

    AskInterstitial();
    // An interstitial can be closed after 5.2 seconds and still succeeds, unlike the rewarded one.
    Run("wait 5.2\ntap UI_Popup_Common_TempAD/Close");
    EXPECT_EQ(Heard(), Texts{"shown"});
}

TEST_F(Vaz_ADTest, DevelopmentModeHasShortcuts) {
    options.settings.editor = true;
    Start();
    AskInterstitial();
    // Answered before the call returns. The word is not cleared here, so it turns up again in the
    // last check.
    EXPECT_EQ(heard, Texts{"shown"});
    Ask();
    Run("await Skip\ntap Skip");
    EXPECT_EQ(Heard(), (Texts{"shown", "reward"}));
}

}  // namespace
