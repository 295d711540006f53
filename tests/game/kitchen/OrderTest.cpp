/*
 * Follows single orders from arrival to their end: payment, combo, patience, moods, likes, boosts,
 * and the saving of season orders. Most tests open a stage with one customer, let a measured time
 * pass, serve an egg and compare the outcome with a limit that lies just before or after that
 * time. The cat waits 20 seconds, so the waits in the tests are to be read against that figure.
 * Changing the patience or a rate in the fixture shifts these limits.
 */
#include "data/TableUtil.h"
#include "engine/canvas/Slider.h"
#include "tests/game/kitchen/KitchenTest.h"
#include "userdata/UserData_Costume.h"
#include "userdata/UserData_Season.h"

namespace {

using namespace Game::Order;

class OrderTest : public KitchenTest {
protected:
    // The only customer of the stage.
    std::shared_ptr<MainTimeOrder> OpenForOne(int eggs) {
        // A visit interval of 1000 seconds keeps a second customer from joining while the first
        // one waits, so ServeEgg has just this order to choose.
        Config().CustomerVisitTime = 1000;
        Open(eggs);
        return std::dynamic_pointer_cast<MainTimeOrder>(AwaitOrder());
    }

    static float Bar(const Order& order) { return order.UI->GetNode()->GetComponentInChildren<Slider>()->Value(); }
};

TEST_F(OrderTest, AServePaysPriceUpgradeBuffRateAndComboTip) {
    constexpr int PRICE_UPGRADE = 2016;
    Edit(TableManager::Upgrade->Find(20161)).Value1 = "2";
    Buy(PRICE_UPGRADE);
    for (const auto* buff : TableUtil::GetCostumesBuff(TableManager::Costume->Find(505701))) {
        // Buffs other than the money one are set to 0, so that they cannot change the sum.
        Edit(buff).BuffValue = buff->BuffType == E_CustomerBuffType::CustomerOrderMoney ? 20 : 0;
    }
    UserDataManager::Inst->Costume->PurchaseCostume(505701);
    Edit(TableManager::Customer->Find(CAT)).RewardRate = 1.5f;
    Edit(TableManager::Customer->Find(CAT)).TipCoin = 3;
    OpenForOne(3);

    ServeEgg();
    // Price 10 plus upgrade 2 is 12, a 20 percent buff makes 14.4, and the rate of 1.5 makes 21.6,
    // paid as 21. The first serve of a combo brings no tip.
    EXPECT_EQ(Earned(), 21);
    GameScene::Inst->SetGameState(E_GameState::PAUSE);
    // The pause outlasts the combo window, yet the next serve still counts as the second of the
    // combo, because its clock stands still during a pause. That serve pays 6 more, twice the
    // TipCoin of 3.
    game->Wait(Config().ComboKeepTime + 1);
    GameScene::Inst->Resume();
    ServeEgg();
    EXPECT_EQ(Earned(), 21 + 27);
    // This time the game is running, so the combo lapses and the last serve pays the bare 21
    // again.
    game->Wait(Config().ComboKeepTime + 0.1f);
    ServeEgg();
    EXPECT_EQ(Earned(), 21 + 27 + 21);
}

TEST_F(OrderTest, TheComboIsCappedAndKeepComboDoublesItsWindow) {
    Config().ComboMax = 3;
    Config().ComboKeepTime = 2;
    Open(1);
    ComboHandler& combo = *GameScene::Inst->Combo;
    std::vector<int> shown;
    combo.SetEvents([&](int count) { shown.push_back(count); }, [&] { shown.push_back(0); });
    // The boost stretches the window from 2 to 4 seconds. Gaps of 3.9 seconds keep the combo
    // alive, and the further 0.2 after the last one ends it.
    Boosts().AddRunningBoost(E_BoostAttribute::KeepCombo, 0);
    for (int serve = 0; serve < 4; ++serve) {
        combo.AddCombo();
        game->Wait(3.9f);
    }
    game->Wait(0.2f);
    // Four serves give three reports, as a count of 1 is not announced. The fourth serve stays at
    // the cap of 3, and the 0 comes from the end callback.
    EXPECT_EQ(shown, std::vector({2, 3, 3, 0}));
}

TEST_F(OrderTest, PatienceIsPartlyGivenBackThenRunsThroughItsMoodsAndOut) {
    // A serve gives back 10 percent of the 20 seconds, which is 2. After 1 second that would go
    // below zero, so the elapsed time stops at 0; after 12 seconds it goes back to 10.
    Config().CustomerOrderRate = 10;
    const auto order = OpenForOne(3);
    const Handle<Customer> cat = order->Customer;
    game->Wait(1);
    ServeEgg();
    EXPECT_NEAR(order->ElapsedTime(), 0, 0.001f) << "never more than was used";
    game->Wait(12);
    EXPECT_EQ(order->UI->LastColorIndex, 1);
    ServeEgg();
    EXPECT_NEAR(order->GetHurryPriority(), 10, 0.1f);

    // Starting from 10 used seconds, this reaches about 15.2, where the cat is angry, and the next
    // wait reaches 20.4, past the end of its patience.
    game->Wait(5.2f);
    EXPECT_EQ(ClipOf(cat), "Idle_Angry");
    EXPECT_TRUE(Module().HasAngryCustomer);
    game->Wait(5.2f);
    EXPECT_EQ(order->OrderResult, E_OrderResult::TimeOut);
    EXPECT_EQ(order->UI, nullptr);
    EXPECT_EQ(ClipOf(cat), "Walk_Angry");
}

TEST_F(OrderTest, ADishInTheAirHoldsOffTheTimeOut) {
    const auto order = OpenForOne(1);
    Boosts().AddRunningBoost(E_BoostAttribute::AutoServe, 0);
    // The dish takes off shortly before the 20 seconds are up and lands after them. The order has
    // to wait for it instead of timing out in between.
    game->Wait(19.85f);
    CookEgg(0);
    game->Wait(0.5f);
    EXPECT_EQ(order->OrderResult, E_OrderResult::Cleared);
}

TEST_F(OrderTest, ACustomerServedJustInTimeNeverCountsAsAngry) {
    OpenForOne(1);
    game->Wait(14.9f);
    ServeEgg();
    // The total of 15.9 seconds passes the point where a waiting customer turns angry, so a mood
    // change still pending after the serve would show here.
    game->Wait(1);
    EXPECT_FALSE(Module().HasAngryCustomer);
}

TEST_F(OrderTest, OnlyAQuickClearEarnsALike) {
    Stage().MissionType = E_StageMissionType::Like;
    // 30 percent of 20 seconds is 6, so a clear at 5.5 earns the like and one at 6.5 does not.
    Config().CustomerLikeRate = 30;
    OpenForOne(1);
    for (const auto& [seconds, result] :
         {std::pair(5.5f, E_OrderResult::Cleared_Like), {6.5f, E_OrderResult::Cleared}}) {
        const SellArea::OrderPtr order = AwaitOrder();
        game->Wait(seconds);
        ServeEgg();
        EXPECT_EQ(order->OrderResult, result);
        // The bool is compared as a number: one icon flies for the like, none otherwise.
        EXPECT_EQ(Effects().GetFlyingIconCount(GameFlyIcon::E_CountType::Mission),
                  result == E_OrderResult::Cleared_Like);
    }
}

TEST_F(OrderTest, ThePatienceBoostCalmsAtOnceAndHoldsTheBarFull) {
    Config().BoostWaitingDisplayTime = 2;
    const auto order = OpenForOne(1);
    game->Wait(16);
    order->OnUseManualBoost(E_BoostAttribute::PatienceUp, 0);
    // The bar is held full for the 2 seconds of display time. The check comes at 1.9; by 4.0
    // seconds the bar has run for 2 of 20, which leaves 0.9.
    game->Wait(1.9f);
    EXPECT_EQ(Bar(*order), 1);
    EXPECT_EQ(order->UI->LastColorIndex, 0);
    EXPECT_EQ(ClipOf(order->Customer), "Idle_Normal");
    game->Wait(2.1f);
    EXPECT_NEAR(Bar(*order), 0.9f, 0.01f);

    order->OnUseManualBoost(E_BoostAttribute::PatienceUp, 0);
    // The copied handle keeps the routine reachable after the serve has finished the order, to
    // show that the display stops with it.
    const GameCoroutinePtr display = order->EffectRoutine;
    ServeEgg();
    EXPECT_FALSE(display->IsRunning());
}

TEST_F(OrderTest, TheBonusCustomerStaysAndOrdersAgainAfterAContinue) {
    Stage().StageDifficult = 0;
    Open(1);
    const SellArea::OrderPtr order = AwaitOrder();
    EXPECT_EQ(order->Customer->ReadyPos.x, 0);
    game->Wait(Config().CustomerVisitTime + 0.1f);
    for (size_t dish = 0; dish < order->Elems.size(); ++dish) ServeEgg();
    Goods().AddGoods(E_Item::Gem, 1000);
    Run("await UI_Popup_Game_Continue\ntap ForGems/Pay");
    AwaitState(E_GameState::RUN);
    game->Wait(Config().BonusCustomerOrderTime + 0.1f);

    const SellArea::OrderPtr next = Counter().GetOrderByAreaIndex(0);
    // The order has to be a new object while its customer is the same one as before the continue.
    ASSERT_TRUE(next && next != order);
    EXPECT_TRUE(next->IsReady);
    EXPECT_EQ(next->Customer.Get(), order->Customer.Get());
}

TEST_F(OrderTest, ASeasonOrderIsSavedAtEveryGiveAndItsCustomerIsBackStandingStill) {
    Enter(SEASON_STAGE);
    const auto saved = [] { return UserDataManager::Inst->Season->GetSeasonOrderStatus(); };
    SellArea::OrderPtr order = AwaitOrder();
    // With a target of 2, one give leaves the order open, so a half-filled state is there to be
    // saved and restored.
    order->Elems[0].TargetCount = 2;
    OrderElement* element = nullptr;
    order->TryGiveOrder(order->Elems[0].Unit->Index, E_OrderGiveResult::Success, element);
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_EQ(saved()[0].Elements[0].Count, 1);

    Enter(SEASON_STAGE);
    order = AwaitOrder();
    game->Step(5);
    EXPECT_EQ(order->Elems[0].CurrentCount, 1);
    EXPECT_EQ(ClipOf(order->Customer), "Idle_Normal");
    order->Finish(E_OrderResult::Cleared);
    EXPECT_TRUE(std::ranges::none_of(saved(), [](const UD_SeasonOrder& each) { return each.AreaIndex == 0; }));
}

TEST_F(OrderTest, ARowServedTwiceInQuickSuccessionReturnsToItsSize) {
    const auto order = OpenForOne(1);
    // A target of 3 keeps the row unfinished after two serves, so it must remain visible. The
    // second serve comes 0.1 seconds after the first, and the row must not settle at a size it had
    // in the middle of the effect.
    order->Elems[0].TargetCount = 3;
    ServeEgg();
    game->Wait(0.1f);
    ServeEgg();
    game->Wait(0.3f);
    EXPECT_EQ(order->UI->GetNode()->Find("Dish/Base")->LocalScale(), Vec2::All(1));
    EXPECT_TRUE(IsShown(order->UI, "Dish"));
}

}  // namespace
