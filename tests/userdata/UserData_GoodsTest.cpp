/*
 * Exercises the player's stock of goods: spending, granting, regrowth and passes. Tests move the
 * clock to make hearts grow back or passes lapse, and call Restart where a check has to see what
 * was written to disk. Spend turns the callback of MinusGoods into a plain result.
 */
#include "userdata/UserData_Goods.h"

#include "app/TimeManager.h"
#include "data/TableManager.h"
#include "data/tables/Table.h"
#include "engine/platform/Preferences.h"
#include "tests/userdata/UserDataTest.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_Season.h"

namespace {

class GoodsTest : public UserDataTest {
protected:
    static UserData_Goods& Goods() { return *User().Goods; }

    // MinusGoods must call back before it returns, otherwise value() throws on the empty optional
    // and the test fails.
    static bool Spend(E_Item kind, int amount, const Table_Shop_Data* product = nullptr) {
        std::optional<bool> outcome;
        Goods().MinusGoods(kind, amount, [&](E_Item, int, bool success) { outcome = success; }, product);
        return outcome.value();
    }
};

TEST_F(GoodsTest, PaidGemsGoFirstAndARefusalChangesNothing) {
    Goods().AddItem(FREE_GEM, 7);
    Goods().AddItem(PAID_GEM, 3);
    // Takes the 3 paid gems, then 2 of the 7 free ones. The emptied paid entry stays in the map as
    // 0.
    EXPECT_TRUE(Spend(E_Item::Gem, 5));
    EXPECT_FALSE(Spend(E_Item::Gem, 6));
    Restart();
    EXPECT_EQ(Goods().GetData().Goods, (OrderedMap<int, int>{{FREE_GEM, 5}, {PAID_GEM, 0}}));
}

TEST_F(GoodsTest, TheGemTotalCountsListPricesOfProductsOnly) {
    Goods().AddItem(FREE_GEM, 9);
    Spend(E_Item::Gem, 1);
    // Only this spend adds to USE_GEM, and by the product's 5, not the 2 paid. The refused 99
    // below adds nothing.
    Spend(E_Item::Gem, 2, TableManager::Shop->Find(2));
    Spend(E_Item::Gem, 99, TableManager::Shop->Find(2));
    EXPECT_EQ(Store().GetInt("USE_GEM"), 5);
}

TEST_F(GoodsTest, APriceOfSeveralKindsIsNotRefunded) {
    Goods().AddItem(COIN, 10);
    const std::vector<GoodsGroup> price = {{E_Item::Coin, 4}, {E_Item::Gem, 1}};
    std::vector<E_Item> lacking;
    EXPECT_FALSE(Goods().HasGoods(price, lacking));
    EXPECT_EQ(lacking, std::vector{E_Item::Gem});

    std::pair<bool, std::vector<GoodsGroup>> outcome;
    // The coins go before the gems prove lacking, so 10 - 4 leaves 6 and the callback gets the
    // coin part alone.
    Goods().MinusGoods(price, [&](bool all, const auto& spent) { outcome = {all, spent}; });
    EXPECT_EQ(outcome, std::pair(false, std::vector{price[0]}));
    EXPECT_EQ(Goods().GetItem(COIN), 6);
}

TEST_F(GoodsTest, AHeartThatHasJustGrownBackCanBeSpent) {
    int restarts = 0;
    Goods().OnCheckGoods.Subscribe(&Goods(), [&](E_Item) { ++restarts; });
    EXPECT_FALSE(Spend(E_Item::Heart, 1));
    SetNow(Now().AddSeconds(600));
    EXPECT_TRUE(Spend(E_Item::Heart, 1));
    EXPECT_EQ(Goods().GetItem(HEART), 0);
    EXPECT_EQ(restarts, 1);
}

TEST_F(GoodsTest, TimedHeartsPayWhileTheyRunAndLoseNoGrantedTime) {
    Goods().AddItem(ENDLESS_HEART, 60);
    SetNow(Now().AddHours(1));
    // The first 60 seconds have run out by now, so new time counts from the present and not from
    // the old end: 100 + 20 = 120.
    Goods().AddGoods(TableManager::Item->Find(ENDLESS_HEART), 100);
    Goods().AddItem(ENDLESS_HEART, 20);
    Restart();
    EXPECT_EQ(Goods().GetRemainingUnLimitedTimeInSeconds(ENDLESS_HEART), 120);
    EXPECT_TRUE(Spend(E_Item::Heart, 1));
    EXPECT_FALSE(Spend(E_Item::Coin, 1));

    SetNow(Now().AddSeconds(120));
    EXPECT_FALSE(Spend(E_Item::Heart, 1));
}

TEST_F(GoodsTest, MissionsCountCoinsGrantedByKindAndBoostsUsed) {
    User().Mission->SaveNewMission({E_MissionType::GetCoin, E_MissionType::UseBoost});
    Goods().AddGoods(E_Item::Coin, 4);
    Goods().AddItem(COIN, 100);
    Goods().AddItem(BOOST, 1);
    EXPECT_TRUE(Goods().MinusItem(BOOST, 1));
    EXPECT_FALSE(Goods().MinusItem(BOOST, 1));

    const auto missions = User().Mission->GetMission();
    EXPECT_EQ(missions.at(E_MissionType::GetCoin).missioncount, 4);
    EXPECT_EQ(missions.at(E_MissionType::UseBoost).missioncount, 1);
}

TEST_F(GoodsTest, OddStoredAmountsNeitherWrapNorPay) {
    ASSERT_TRUE(Goods().Parse(R"({"Goods":{"-1":50,"44001":2147483647,"44002":9},
                                  "UnLimitedGoods":{"999":"9999-12-31T23:59:59"}})"));
    Goods().AddGoods(E_Item::Gem, 1);
    EXPECT_EQ(Goods().GetGoods(E_Item::Gem), INT_MAX);
    // Takes 9 paid gems and 1 free. The gem granted above went to the free entry, which was
    // already at INT_MAX and stayed there.
    EXPECT_TRUE(Spend(E_Item::Gem, 10));
    EXPECT_EQ(Goods().GetItem(FREE_GEM), INT_MAX - 1);
}

TEST_F(GoodsTest, AMonthlyPassCountsInItsOwnMonthAndYear) {
    Goods().BuyMonthlyPass(2026, 3);
    EXPECT_EQ(Goods().MaxCount(E_Item::Heart), 8);
    for (DateTime later : {DateTime(2026, 4, 1), DateTime(2027, 3, 11)}) {
        SetNow(later);
        EXPECT_EQ(Goods().MaxCount(E_Item::Heart), 5);
    }
}

TEST_F(GoodsTest, ASeasonPassLastsUntilItsThemesNextTerm) {
    // The second round also checks that the pass from December 2026 has lapsed once the next
    // winter term has begun. January 2028 belongs to the term that started in December 2027, yet
    // the pass is bought with the year 2028 and must still count.
    for (DateTime bought : {DateTime(2026, 12, 20), DateTime(2028, 1, 5)}) {
        SetNow(bought);
        User().Season->OnSeasonGameEnter(WINTER);
        EXPECT_FALSE(Goods().HasSeasonPass());
        Goods().BuySeasonPass(bought.Year(), TableManager::SeasonPassCtrl->Find(71));
        for (int months : {0, 1, 3}) {
            SetNow(bought.AddMonths(months));
            EXPECT_EQ(Goods().MaxCount(E_Item::Energy), 80) << Now().ToString();
        }
    }
}

}  // namespace
