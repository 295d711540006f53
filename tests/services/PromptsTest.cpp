// Notifications and the review prompt.

#include "app/TimeManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Platform.h"
#include "services/Vaz_LocalPush.h"
#include "services/Vaz_Review.h"
#include "tests/services/ServiceTest.h"

namespace {

class PromptsTest : public ServiceTest {
protected:
    // Reads the device's file and not the running game, so it still works after game.reset().
    LocalServer::Json Scheduled() const {
        return LocalServer::ReadObject(home / "device/notifications.json")["scheduled"];
    }

    // The out parameter is required by the call but not used here. The two steps give the game
    // time to act on the check.
    void CheckTime() {
        bool isDayChanged = false;
        TimeManager::Inst->CheckTimeEvent(isDayChanged);
        game->Step(2);
    }
};

TEST_F(PromptsTest, RemindersComeADayLaterOrAtTheirHourOfLocalTime) {
    // The clock is in UTC: 10:30 is 19:30 at +9 and 05:30 at -5.
    options.platform.virtualNow = DateTime(2027, 3, 10, 10, 30);
    Start();
    // The day after is 24 hours away wherever the player is; mealtimes are the player's own.
    const auto localFireTimes = [&](int offset) {
        Texts times;
        for (const auto& notification : Scheduled()) {
            const DateTime utc = DateTime::ParseExact(notification["fireTimeUtc"].get<std::string>()).value();
            // The two seconds lift a time that falls just short of its minute: 19:29:59 would read
            // as 19:30.
            times.push_back(utc.AddHours(offset).AddSeconds(2).ToString("dd HH:mm"));
        }
        return times;
    };
    // At +9 it is already 19:30, so 09:00, 12:00 and 18:00 move to the 11th and only 21:00 is
    // still to come on the 10th. At -5 all four are still ahead on the 10th.
    const std::pair<int, Texts> zones[] = {
        {9, {"11 19:30", "11 09:00", "11 12:00", "11 18:00", "10 21:00"}},
        {-5, {"11 05:30", "10 09:00", "10 12:00", "10 18:00", "10 21:00"}},
    };
    for (const auto& [offset, expected] : zones) {
        Platform::Get().GetClock().SetLocalOffset(TimeSpan::FromHours(offset));
        CheckTime();
        // A second check must replace the reminders, not add five more.
        CheckTime();
        EXPECT_EQ(localFireTimes(offset), expected) << "UTC" << offset;
    }

    // Once the game is closed, only the reminder due 24 hours later is left in the file.
    game.reset();
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0]["id"], 7) << "the roulette has not been spun";
    EXPECT_EQ(localFireTimes(-5), Texts{"11 05:30"});
}

TEST_F(PromptsTest, WhatFallsDueGoesToTheDesktopOnce) {
    Start();
    Vaz_LocalPush::Init();
    Vaz_LocalPush::SendNotification(0, 1, "replaced", "", 1, "");
    // The same id takes the place of the first notification, so "replaced" never appears although
    // it was due sooner.
    Vaz_LocalPush::SendNotification(0, 1, "soon", "text", 2, "");
    Vaz_LocalPush::SendNotification(1, 2, "later", "text", 60, "shop");
    // Long enough for the one due after 2 seconds, while the one due after 60 stays scheduled.
    Run("wait 5");

    const auto& shown = Platform::Get().GetDesktop().Notifications();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "soon");
    EXPECT_THAT(Files::Read(shown[0].icon).value_or(""), testing::StartsWith("\x89PNG"));
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0]["channel"], "high_id");
    EXPECT_EQ(Scheduled()[0]["intentData"], "shop");
}

TEST_F(PromptsTest, TheReviewPromptRecordsItsAnswerAndFailsSilently) {
    Start();
    // Both buttons count as answers: Star4 is stored as 4 and Later as a record whose stars are
    // null.
    for (const std::string button : {"Star4", "Later"}) {
        Vaz_Review::Instance()->ShowReview();
        Run("await UI_Popup_Local_Review\ntap " + button + "\nwait 0.5");
    }
    // A failed request shows no popup and adds no record, so the count below stays at two.
    Run("fault review.request fail");
    Vaz_Review::Instance()->ShowReview();
    Run("wait 1\nexpect-no UI_Popup_Local_Review");

    const auto answers = Records(LocalServer::REVIEWS_FILE);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["stars"], 4);
    EXPECT_TRUE(answers[1]["stars"].is_null());
}

}  // namespace
