/*
 * Moves a virtual clock and checks what passing time does to hearts, month ends, daily resets,
 * saved stamps and reminders. A test places the clock or a saved stamp, triggers a check, a wait
 * or a restart, and then reads the user data and the timers. The game, its options and the clock
 * are shared state, so the order matters: options are set before the start, and the old game ends
 * before the next begins. One test also answers the network time query from a local socket.
 */
#include "app/TimeManager.h"

#include <thread>

#include "app/ManagerRoot.h"
#include "app/PlayerPrefsManager.h"
#include "data/TableManager.h"
#include "data/tables/Table_Config_Setting.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/InputEvent.h"
#include "services/backends/Backends.h"
#include "services/backends/INotificationKit.h"
#include "tests/engine/support/LoopbackSocket.h"
#include "tests/support/GameTest.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_Time.h"

namespace {

using enum TimeManager::TimerType;

class TimeManagerTest : public GameTest {
protected:
    // Restarts the game at the given moment. The old game is released first, so it shuts down on
    // the clock it has been running with and its saved data is there for the next one.
    void StartAt(DateTime now) {
        game.reset();
        options.platform.virtualNow = now;
        Start();
    }

    static TimeManager& Times() { return *TimeManager::Inst; }
    static UserDataManager& User() { return *UserDataManager::Inst; }
    static int Hearts() { return User().Goods->GetGoods(E_Item::Heart); }
    static int Cap() { return TableManager::Config_Setting->MaxHeart; }
    static int Interval() { return TableManager::Config_Setting->HeartChargeTime; }
    static float HeartTimeLeft() { return Times().GetRemainingTime(E_Item::Heart); }

    // Sets an absolute heart count and a stamp that lies stampAge seconds in the past, or in the
    // future if the age is negative. Callers follow with CheckEnoughGoods, which credits hearts
    // for the time since that stamp.
    static void SetHearts(int count, double stampAge) {
        User().Goods->SetGoods(E_Item::Heart, E_ItemFeeType::Free, E_ItemQntType::Count, count);
        Times().PauseTimer(E_Item::Heart);
        Times().SaveLastUpdateTime(HeartTimer, Times().GetRealElapsedTimeAsDateTime().AddSeconds(-stampAge));
    }

    // Moves the clock, forwards or backwards, runs one time check and returns whether that check
    // found a new day.
    static bool CheckAt(DateTime now) {
        Platform::Get().GetClock().Set(now);
        bool isDayChanged = false;
        Times().CheckTimeEvent(isDayChanged);
        return isDayChanged;
    }

    // Takes the noted month end out of the user data, so a later call shows only what has been
    // noted since. The first ten characters are the date, as in "2026-12-31"; without a note the
    // result is empty.
    static std::string TakeMonthEnd() {
        const std::string stamp = User().Timer->GetTime(LastMonthlyUnReceivedTime);
        User().Timer->RemoveTime(LastMonthlyUnReceivedTime);
        return stamp.substr(0, 10);
    }
};

TEST_F(TimeManagerTest, CreditsWholeIntervalsUpToTheCap) {
    Start();
    // With 3 hearts missing and 2.5 intervals away, 2 are credited and half an interval is left. A
    // million intervals fill the 3 and stop at the cap with no time left. A count above the cap
    // (-2 missing) is not cut down, and a stamp half an interval in the future credits nothing and
    // leaves 1.5 intervals.
    const struct {
        int missing;
        double intervalsAway;
        int credited;
        double intervalsLeft;
    } cases[] = {{3, 0, 0, 1}, {3, 2.5, 2, 0.5}, {3, 1e6, 3, 0}, {0, 9, 0, 0}, {-2, 9, 0, 0}, {1, -0.5, 0, 1.5}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.intervalsAway);
        SetHearts(Cap() - test.missing, test.intervalsAway * Interval());
        Times().CheckEnoughGoods(E_Item::Heart);
        EXPECT_EQ(Hearts(), Cap() - test.missing + test.credited);
        EXPECT_NEAR(HeartTimeLeft(), test.intervalsLeft * Interval(), 1);
    }
}

TEST_F(TimeManagerTest, AnIntervalIsPaidOnceWhetherItEndsInPlayOrInTheBackground) {
    Start();
    // Two seconds are left, so waiting three pays one heart and puts the next interval one second
    // in.
    SetHearts(Cap() - 3, Interval() - 2);
    Times().CheckEnoughGoods(E_Item::Heart);
    Run("wait 3");
    EXPECT_EQ(Hearts(), Cap() - 2);
    EXPECT_NEAR(HeartTimeLeft(), Interval() - 1, 1.5);

    // Ten seconds are left and the player is away for twenty, so the interval ends in the
    // background and the next one is ten seconds in. Waiting on must not pay the same interval
    // again: the count rises by one in total.
    SetHearts(Cap() - 2, Interval() - 10);
    Times().CheckEnoughGoods(E_Item::Heart);
    Run("away 20");
    EXPECT_NEAR(HeartTimeLeft(), Interval() - 10, 1.5);
    Run("wait 15");
    EXPECT_EQ(Hearts(), Cap() - 1);
}

TEST_F(TimeManagerTest, EachMonthEndIsNotedOnce) {
    StartAt({2026, 12, 31, 20});
    // The new game finds the December visit in the saved data and has to note that month's end,
    // although the game was not running at midnight.
    StartAt({2027, 1, 1, 8});
    CheckAt({2027, 1, 1, 8});
    EXPECT_EQ(TakeMonthEnd(), "2026-12-31");
    CheckAt({2027, 1, 31, 23});
    EXPECT_EQ(TakeMonthEnd(), "");

    // The month ends during play, and the player then leaves.
    Platform::Get().GetClock().Set({2027, 2, 1, 1});
    game->Send({.type = InputEvent::Type::FocusLost});
    EXPECT_EQ(TakeMonthEnd(), "2027-01-31");
    // The clock enters March before the old game is released, so neither the shutdown nor the new
    // start may lose the month end. The date noted is that of the last visit, 1 February, and not
    // the last day of that month.
    Platform::Get().GetClock().Set({2027, 3, 1, 1});
    StartAt({2027, 3, 1, 2});
    EXPECT_EQ(TakeMonthEnd(), "2027-02-01");

    CheckAt({2026, 12, 1});
    EXPECT_EQ(TakeMonthEnd(), "") << "a clock that is put back ends no month";
}

TEST_F(TimeManagerTest, TheDailyResetComesADayAfterTheLast) {
    StartAt({2027, 3, 10, 20});
    EXPECT_FALSE(CheckAt({2027, 3, 10, 20}));
    EXPECT_FALSE(User().Mission->GetMission().empty());
    const int visitDay = User().Timer->GetVisitDay();
    const auto dailyKeys = {"DailiyFreeHeart", "ShopPackageCount", "VIP_Package"};
    // Each daily value is given something to lose, so that the reset can be seen below.
    for (const char* key : dailyKeys) PlayerPrefsManager::Inst->SetInt(key, 1);
    User().Mission->UpdateRouletteCnt(false);
    User().Goods->ChargeEnergy();

    // The calendar day has changed, but only 23 hours have passed since the start, so there is no
    // reset yet. The countdown to midnight does start again, with five hours to go from 19:00.
    EXPECT_FALSE(CheckAt({2027, 3, 11, 19}));
    EXPECT_NEAR(Times().GetRemainingTime(E_Item::None), 5 * 3600, 1) << "the countdown to midnight is restarted";
    // At 26 hours the reset comes, and the next day is counted from this moment: the check at
    // 21:00 the day after is 23 hours later and finds no new day.
    EXPECT_TRUE(CheckAt({2027, 3, 11, 22}));
    for (const char* key : dailyKeys) EXPECT_FALSE(PlayerPrefsManager::Inst->HasKey(key)) << key;
    EXPECT_EQ(User().Mission->GetData().RouletteCnt, 0);
    EXPECT_EQ(User().Goods->GetChargeEnergeCount(), 0);
    EXPECT_EQ(User().Timer->GetVisitDay(), visitDay + 1);
    EXPECT_FALSE(CheckAt({2027, 3, 12, 21}));
}

TEST_F(TimeManagerTest, DayWindowsEndWithTheMonth) {
    StartAt({2027, 4, 30, 22});
    CheckAt({2027, 4, 30, 23});
    // April has 30 days, so a window up to day 31 ends with the 30th: from 23:00 to 23:59:59 are
    // 3599 seconds. A window that ended on the 29th, or that would begin on the 31st, gives -1.
    EXPECT_EQ(Times().GetBetweenTime(1, 31), 3599);
    EXPECT_EQ(Times().GetBetweenTime(1, 29), -1);
    EXPECT_EQ(Times().GetBetweenTime(31, 31), -1);
    EXPECT_EQ(Times().GetRemainingTimeUntilEndOfMonth(), 3599);
    EXPECT_EQ(Times().GetStepPacakgeOpenTime(-7), -1);
    EXPECT_EQ(Times().GetCurrentDateInteger(), 20270430);
    EXPECT_EQ(Times().GetCurrentYearMonthString(), "2027/04");
}

TEST_F(TimeManagerTest, ReadsOlderStampsAndTakesBackAFailedSave) {
    Start();
    Times().SaveLastDBSaveTime();
    // A failed save puts back the time handed in, in place of the one just stored, even when that
    // is the minimum value.
    Times().SaveLastDBSaveTimeOnFail(DateTime::MinValue());
    EXPECT_EQ(Times().GetLastDBSaveTime(), DateTime::MinValue());
    Times().SaveLastDBSaveTimeOnFail({2027, 1, 2});
    EXPECT_EQ(Times().GetLastDBSaveTime(), DateTime(2027, 1, 2));

    // With slashes the day comes first, so 03/04/2026 is 3 April; 12/25/2026 has no month 25 and
    // is read month first. The dotted form is read by GetSaveTime but refused by TryGetSaveTime.
    // Text that is no date gives the current time.
    const struct {
        const char* text;
        DateTime read;
        bool isStrict;
    } cases[] = {{"03/04/2026", {2026, 4, 3}, true},
                 {"12/25/2026", {2026, 12, 25}, true},
                 {"2026.12.25 10:00:00", {2026, 12, 25, 10}, false},
                 {"soon", Times().GetCurrentTime(), false}};
    for (const auto& test : cases) {
        // The text goes straight into the stored timers, because saving a time would write it in
        // the present format.
        const_cast<UserJson_Timer&>(User().Timer->GetData()).Timer["HeartTimer"] = test.text;
        DateTime strict;
        EXPECT_EQ(Times().GetSaveTime(HeartTimer), test.read) << test.text;
        EXPECT_EQ(Times().TryGetSaveTime(HeartTimer, strict), test.isStrict) << test.text;
    }
}

TEST_F(TimeManagerTest, TheNetworksTimeOnlyMarksNow) {
    LoopbackSocket server(SOCK_DGRAM);
    std::string request(64, '\0');
    // Answers exactly three queries: two with a full 48 bytes and the last with 12, which is too
    // short to hold a time.
    std::jthread responder([&] {
        for (const size_t answerSize : {48, 48, 12}) {
            sockaddr client{};
            socklen_t size = sizeof client;
            // Cut to the length received, so the comparison at the end also checks the size of the
            // last request.
            request.resize(recvfrom(server.Number(), request.data(), request.size(), 0, &client, &size));
            // Half a second into 2000.
            const std::string answer = std::string(40, '\0') + std::string("\xBC\x17\xC2\x00\x80\x00\x00\x00", 8);
            sendto(server.Number(), answer.data(), answerSize, 0, &client, size);
        }
    });
    options.settings.networkTimeHost = "127.0.0.1";
    options.settings.networkTimePort = server.Port();
    Start();
    Platform::Get().GetClock().SetLocalOffset(TimeSpan::FromHours(9));
    // Sends one query and returns the kind of the current time. The time itself must still follow
    // the game's own clock to within a millisecond, although the server's answer lies in 2000.
    const auto markerAfterQuery = [this] {
        Times().SetServerTime();
        game->Step(2);
        const DateTime now = Times().GetRealElapsedTimeAsDateTime();
        EXPECT_NEAR((now - Times().GetCurrentTime()).TotalSeconds(), 0, 0.001);
        return now.Kind();
    };

    DateTime answer;
    Times().GetServerTime([&](DateTime time) { answer = time; });
    game->Step(2);
    // The nine hours of local offset move midnight to 09:00, and the half second is kept as 500
    // milliseconds.
    EXPECT_EQ(answer, DateTime(2000, 1, 1, 9).AddMilliseconds(500));
    EXPECT_EQ(markerAfterQuery(), DateTimeKind::Local);
    EXPECT_EQ(markerAfterQuery(), DateTimeKind::Utc) << "a short answer is no answer";
    Platform::Get().GetDevice().OverrideReachability(Reachability::None);
    EXPECT_EQ(markerAfterQuery(), DateTimeKind::Local);
    // The responder writes into the request, so its thread has to end before the request is read
    // here.
    responder.join();
    EXPECT_EQ(request, '\x1B' + std::string(47, '\0'));
}

TEST_F(TimeManagerTest, ATimeCheckAndAQuitEachReplaceTheReminders) {
    using FireTimes = std::map<int, std::string>;
    // Keeps the pending reminders in a map owned by the test, because the kit is destroyed with
    // the game and the map is still read after that.
    struct Recorder : INotificationKit {
        explicit Recorder(FireTimes& times) : times(times) {}
        void RegisterChannel(NotificationChannel) override {}
        void Schedule(Notification reminder) override {
            times[reminder.id] = reminder.fireTimeUtc.ToString("dd HH:mm");
        }
        void CancelAll() override { times.clear(); }
        std::optional<Notification> OpeningNotification() const override { return std::nullopt; }
        FireTimes& times;
    };
    FireTimes times;
    StartAt({2027, 3, 10, 10});
    // Put in place after the start, so the map holds only what the following checks and the quit
    // schedule.
    Backends::Inst->Notifications = std::make_unique<Recorder>(times);

    CheckAt({2027, 3, 10, 10, 30});
    EXPECT_EQ(times, FireTimes({{1, "11 10:30"}, {2, "11 09:00"}, {3, "10 12:00"}, {4, "10 18:00"}, {5, "10 21:00"}}));
    CheckAt({2027, 3, 10, 12});
    EXPECT_FALSE(times.contains(3)) << "the player is here at that very moment";
    // Quitting cancels the reminders of the last check and leaves a single one, a day after the
    // quit.
    game.reset();
    EXPECT_EQ(times, FireTimes({{7, "11 12:00"}}));
}

TEST_F(TimeManagerTest, LeavingDuringStartUpTouchesNothing) {
    Start();
    // Makes the game look as if it were still loading. The start has written neither of the two
    // stamps, so finding one below would mean that leaving wrote it.
    ManagerRoot::IsLoaded = false;
    Run("away 20");
    EXPECT_FALSE(User().Timer->HasTimeKey(LastVisitTime));
    EXPECT_FALSE(User().Timer->HasTimeKey(DailyRewardTime));
}

}  // namespace
