/*
 * Checks how the counter matches dishes on the board and in the machines to waiting orders, and
 * how a dish gets from there to the customer. Items are reserved for order rows as soon as they
 * exist, which sets their matched flag and the check marks, while money comes when a dish is
 * handed over or lands. The tests cover serving by taps, serving by boost, a retry, and the layout
 * after a resize.
 */
#include "tests/game/kitchen/KitchenTest.h"

namespace {

using SellAreaTest = KitchenTest;

std::vector<bool> CheckMarks(const SellArea::OrderPtr& order) {
    std::vector<bool> marks;
    order->UI->Execute([&](int, UI_OrderList_Element* row) { marks.push_back(row->IsChecked()); });
    return marks;
}

TEST_F(SellAreaTest, ACustomerArrivesIsServedByTapsAndLeavesHappily) {
    Open(1);
    MergeUnit* egg = Put(&Egg());
    EXPECT_FALSE(egg->OrderReqItem_IsMatched) << "the customer is still walking";
    const SellArea::OrderPtr order = AwaitOrder();
    const Handle<Customer> cat = order->Customer;
    EXPECT_EQ(ClipOf(cat), "Idle_Normal");
    EXPECT_TRUE(egg->OrderReqItem_IsMatched);

    // The first tap sends the egg to machine 1000, a tap during the 2 seconds of cooking does
    // nothing, and the tap afterwards serves it for 10.
    TapAt(egg->GetRootPos());
    const CookAreaMachine& machine = *Kitchen().GetTargetMachine(1000);
    ASSERT_EQ(machine.CookLevel, E_CookLevel::Merge);
    TapAt(machine.GetPos());
    EXPECT_EQ(Earned(), 0) << "it is still cooking";
    game->Wait(2);
    TapAt(machine.GetPos());
    EXPECT_EQ(Earned(), 10);
    EXPECT_EQ(machine.CookLevel, E_CookLevel::None);
    EXPECT_FALSE(machine.Smoke_Burn->IsActiveSelf());

    game->Wait(0.3f);
    EXPECT_EQ(ClipOf(cat), "Walk_Happy");
    // Area 0 is taken again while the served customer is still walking off, so the old one is
    // followed through its own handle.
    EXPECT_NE(Counter().GetOrderByAreaIndex(0), nullptr) << "the next customer is on the way";
    game->Wait(1.5f);
    EXPECT_FALSE(cat->IsActiveSelf());
    EXPECT_EQ(order->UI, nullptr);
}

TEST_F(SellAreaTest, EachItemIsReservedOnceWithMachinesFirstAndEarlierOrdersFirst) {
    Egg().BurnigTime = 0;
    Open(2);
    const SellArea::OrderPtr first = AwaitOrder(0), second = AwaitOrder(1);
    // Two orders of two eggs need four, so even the last egg on the board is reserved.
    const std::vector eggs{Put(&Egg()), Put(&Egg()), Put(&Egg()), Put(&Egg())};
    EXPECT_TRUE(eggs[3]->OrderReqItem_IsMatched);

    // A dish in a machine is claimed ahead of those on the board. With it there are five eggs for
    // four rows, and the last one on the board loses its match.
    const CookAreaMachine& machine = CookEgg();
    EXPECT_TRUE(machine.OrderReqItem_IsMatched);
    EXPECT_FALSE(eggs[3]->OrderReqItem_IsMatched);

    // Three eggs remain for four rows: the machine and two on the board. The earlier order keeps
    // both marks and the later one is left with one.
    eggs[0]->Kill();
    eggs[1]->Kill();
    EXPECT_EQ(CheckMarks(first), std::vector({true, true}));
    EXPECT_EQ(CheckMarks(second), std::vector({true, false}));
}

TEST_F(SellAreaTest, AutoServeFliesEachDishToItsOwnRowAndPaysOnLanding) {
    Buy(MACHINE_UPGRADE);
    Open(2);
    const SellArea::OrderPtr order = AwaitOrder();
    game->Wait(0.5f);
    CookEgg(0);
    CookEgg(0);
    Boosts().AddRunningBoost(E_BoostAttribute::AutoServe, 0);
    // Dishes in flight have already left their machines and hold their rows. The machine is free
    // and no further egg is wanted, although nothing has been paid yet.
    EXPECT_EQ(Kitchen().GetEmptyMachine(E_MergeType::Food)->Identifier, 1000);
    EXPECT_FALSE(Counter().IsOrderIncludeUnit(EGG));

    game->Wait(0.3f);
    const std::vector<GameFlyIcon*> icons = GameScene::Inst->GetNode()->GetComponentsInChildren<GameFlyIcon>();
    ASSERT_EQ(icons.size(), 2u);
    // The height difference shows that the two icons are heading for different rows.
    EXPECT_GT(icons[0]->Tr()->Position().y, icons[1]->Tr()->Position().y + 0.5f);
    EXPECT_EQ(Earned(), 0);
    game->Wait(0.1f);
    // Two eggs bring at least 20; a combo tip may come on top.
    EXPECT_GE(Earned(), 20);
    EXPECT_TRUE(order->GetIsSuccessResult());
}

TEST_F(SellAreaTest, ARetryWithAutoServeDoesNotServeTheLastAttemptsDish) {
    Open(1);
    const SellArea::OrderPtr old = AwaitOrder();
    CookEgg(0);
    Boosts().ReserveAutoBoost({45007});
    Retry();
    EXPECT_TRUE(Boosts().IsBoostRunning(E_BoostAttribute::AutoServe));
    // The old order is still held by its pointer, so a dish wrongly delivered to it after the
    // restart would show in its count.
    EXPECT_EQ(old->Elems[0].CurrentCount, 0);
    EXPECT_EQ(Earned(), 0);
    EXPECT_EQ(Kitchen().GetTargetMachine(1000)->CookLevel, E_CookLevel::None);
}

TEST_F(SellAreaTest, BubblesAndTheCounterFollowEveryResize) {
    Run("resize 600 1400");
    Open(1);
    const SellArea::OrderPtr order = AwaitOrder();
    EXPECT_NEAR(order->Customer->BaseTr()->Position().y,
                Counter().GetNode()->Position().y + order->Customer->ReadyPos.y, 0.02f);
    const CookAreaMachine& machine = CookEgg();
    const Node& counter = *Counter().GetNode();
    // Gaps are compared instead of positions, because a resize may move the whole scene. They are
    // taken at the first size and must hold at each later one.
    const float widgetHeight = order->UI->GetNode()->Position().y - counter.Position().y;
    const float counterHeight = counter.Position().y - machine.GetPos().y;

    for (const char* resize : {"resize 540 1260", "resize 900 1200", "resize 600 1140", "resize 750 1334"}) {
        Run(resize);
        game->Wait(0.7f);
        EXPECT_LT(Distance(machine.CookBubble->GetNode()->Position(), machine.Tr_Bubble->Position()), 0.02f) << resize;
        EXPECT_NEAR(counter.Position().y - machine.GetPos().y, counterHeight, 0.02f) << resize;
        EXPECT_NEAR(order->UI->GetNode()->Position().y - counter.Position().y, widgetHeight, 0.02f) << resize;
    }
}

}  // namespace
