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
    LocalServer::Json Scheduled() const {
        return LocalServer::ReadObject(home / "device/notifications.json")["scheduled"];
    }

    void CheckTime() {
        bool isDayChanged = false;
        TimeManager::Inst->CheckTimeEvent(isDayChanged);
        game->Step(2);
    }
};

TEST_F(PromptsTest, MealtimeRemindersComeAtLocalHoursAndNeverInThePast) {
    options.platform.virtualNow = DateTime(2027, 3, 10, 10, 30);
    Start();
    Platform::Get().GetClock().SetLocalOffset(TimeSpan::FromHours(9));
    CheckTime();
    CheckTime();

    // It is 19:30 there.
    Texts localTimes;
    for (const auto& notification : Scheduled()) {
        const DateTime utc = DateTime::ParseExact(notification["fireTimeUtc"].get<std::string>()).value();
        localTimes.push_back(utc.AddHours(9).AddSeconds(2).ToString("dd HH:mm"));
    }
    EXPECT_EQ(localTimes, (Texts{"11 10:30", "11 09:00", "11 12:00", "11 18:00", "10 21:00"}));

    game.reset();
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0]["id"], 7) << "the roulette has not been spun";
}

TEST_F(PromptsTest, WhatFallsDueGoesToTheDesktopOnce) {
    Start();
    Vaz_LocalPush::Init();
    Vaz_LocalPush::SendNotification(0, 1, "replaced", "", 1, "");
    Vaz_LocalPush::SendNotification(0, 1, "soon", "text", 2, "");
    Vaz_LocalPush::SendNotification(1, 2, "later", "text", 60, "shop");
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
    for (const std::string button : {"Star4", "Later"}) {
        Vaz_Review::Instance()->ShowReview();
        Run("await UI_Popup_Local_Review\ntap " + button + "\nwait 0.5");
    }
    Run("fault review.request fail");
    Vaz_Review::Instance()->ShowReview();
    Run("wait 1\nexpect-no UI_Popup_Local_Review");

    const auto answers = Records(LocalServer::REVIEWS_FILE);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["stars"], 4);
    EXPECT_TRUE(answers[1]["stars"].is_null());
}

}  // namespace
