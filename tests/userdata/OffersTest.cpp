/*
 * Moves the test clock across hours, days, months and years to check when purchase limits reset,
 * banks empty and conditional offers open or end. Limits, rates and conditions come from the small
 * tables of the base fixture, and the helpers buy or list through the same user data calls that
 * are being tested. State builds up inside a test, so the order of its steps matters.
 */
#include "app/ManagerRoot.h"
#include "data/TableManager.h"
#include "data/tables/Table.h"
#include "engine/platform/Clock.h"
#include "tests/userdata/UserDataTest.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_CondPackage.h"
#include "userdata/UserData_Shop.h"

namespace {

class OffersTest : public UserDataTest {
protected:
    static constexpr int DAILY = 1;
    static constexpr int MONTHLY = 2;
    static constexpr int LIFETIME = 3;

    // Returns how many it got.
    static int BuyOut(int shopId) {
        const Table_Shop_Data& row = *TableManager::Shop->Find(shopId);
        int count = 0;
        // The bound of 9 ends the loop if a limit never takes hold. The rows used here allow 2, so
        // a correct run stops well before it.
        for (; count < 9 && User().Shop->CheckPurchaseCount(shopId, row.LimitedCount, row.LimitedType); ++count) {
            User().Shop->UpdateLimitedShop(shopId, 1);
        }
        return count;
    }

    static std::vector<int> Ready() {
        std::vector<int> offers;
        for (const auto* offer : User().CondPackage->GetStartEnablePackages()) offers.push_back(offer->Index);
        return offers;
    }

    static void Open(int offer) { User().CondPackage->OpenCondPackage(TableManager::CondPackage->Find(offer)); }
};

TEST_F(OffersTest, EachPeriodSellsItsWholeLimit) {
    // The cases share one history and must run in this order. One second before midnight nothing
    // is left, and at midnight the daily row sells 2 again. The last case has the same day and
    // month as the one before but a later year, so the year must count too.
    const struct {
        DateTime now;
        int daily, monthly, lifetime;
    } cases[] = {{{2026, 3, 11, 12}, 2, 2, 2},
                 {{2026, 3, 11, 23, 59, 59}, 0, 0, 0},
                 {{2026, 3, 12}, 2, 0, 0},
                 {{2026, 4, 12}, 2, 2, 0},
                 {{2027, 4, 12}, 2, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        SetNow(c.now);
        EXPECT_EQ(User().Shop->GetLimitedHistoryCount(DAILY), 2 - c.daily);
        EXPECT_EQ(BuyOut(DAILY), c.daily);
        EXPECT_EQ(BuyOut(MONTHLY), c.monthly);
        EXPECT_EQ(BuyOut(LIFETIME), c.lifetime);
    }
}

TEST_F(OffersTest, TheCleanUpGoesByTheGameDayWhateverTheTimeZone) {
    // At 13 hours ahead, the local date is already the next one from 11:00 UTC. A clean-up going
    // by local time could drop today's daily record and let BuyOut sell again.
    Platform::Get().GetClock().SetLocalOffset(TimeSpan::FromHours(13));
    BuyOut(DAILY);
    BuyOut(MONTHLY);
    User().Shop->ResetLimitedShop();
    EXPECT_EQ(BuyOut(DAILY), 0);

    SetNow(Now().AddDays(1));
    User().Shop->ResetLimitedShop();
    EXPECT_FALSE(User().Shop->GetData().PurchaseLimitedHistory.contains(DAILY));
    EXPECT_TRUE(User().Shop->GetData().PurchaseLimitedHistory.contains(MONTHLY));
}

TEST_F(OffersTest, BanksAreCappedAndOnlyTheAdBankEmptiesOvernight) {
    // 29 + 5 is held at the piggy bank's maximum of 30, and 9 at the ad bank's maximum of 4.
    User().Bank->AddPiggyBankSaveAmount(29);
    User().Bank->AddPiggyBankSaveAmount(5);
    User().Bank->AddADBankSaveAmount(9);
    Restart();
    EXPECT_EQ(User().Bank->GetADBankSaveAmount(), 4);

    SetNow({2026, 3, 12});
    User().Bank->AddADBankSaveAmount(1);
    EXPECT_EQ(User().Bank->GetADBankSaveAmount(), 1);
    EXPECT_EQ(User().Bank->GetPiggyBankSaveAmount(), 30);
}

TEST_F(OffersTest, AnOfferCountsOpensRunsAndCountsAgain) {
    UserData_CondPackage& offers = *User().CondPackage;
    // Two failures, but only one in theme 201, where offer 1 needs two.
    for (int theme : {201, 202}) offers.UpdateCondition_LevelFail(theme);
    EXPECT_EQ(Ready(), std::vector<int>{});
    offers.UpdateCondition_LevelFail(201);
    offers.UpdateCondition_LevelClear();
    // Offer 3 has the same condition as offer 2, yet only the first of the two is listed.
    EXPECT_EQ(Ready(), (std::vector{1, 2}));

    ManagerRoot::BUILD_BETA = true;
    EXPECT_EQ(Ready(), std::vector<int>{});
    // The flag is static and would carry over into later tests.
    ManagerRoot::BUILD_BETA = false;

    Open(1);
    SetNow(Now().AddSeconds(3599));
    // Opening a running offer again must not restart its 3600 seconds, so 1 second is left. The
    // two failures that follow fall inside the run and do not count towards the next one, which is
    // why offer 1 is not ready afterwards.
    Open(1);
    for (int theme : {201, 201}) offers.UpdateCondition_LevelFail(theme);
    EXPECT_EQ(offers.GetUserLeftTime(1), 1);
    SetNow(Now().AddSeconds(1));
    EXPECT_EQ(offers.GetRunningPackages(), std::vector<int>{});
    EXPECT_EQ(Ready(), std::vector{2});
}

TEST_F(OffersTest, AMonthDateOfferIsReadyAgainEveryMonth) {
    for (DateTime day : {DateTime(2026, 3, 21), DateTime(2026, 4, 21), DateTime(2027, 4, 21)}) {
        SetNow(day);
        EXPECT_EQ(Ready(), std::vector{4});
        Open(4);
        // The window covers days 20 to 22. From midnight on the 21st, two full days remain.
        EXPECT_EQ(User().CondPackage->GetUserLeftTime(4), 2 * 86400);
        EXPECT_EQ(Ready(), std::vector<int>{});
    }
}

}  // namespace
