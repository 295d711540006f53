/*
 * Checks the rules that hold while a stage is played: whose order comes next, how far a dish can
 * rise, what may be cooked, when play starts and how continue offers advance. The stage tests call
 * StageProcess directly and read a refusal from its toast. SetUp only prepares the stage's row,
 * and each test enters the stage itself, so further edits must come before that. The offers test
 * needs no stage and builds its own small table.
 */
#include "data/TableUtil.h"
#include "game/stage/GameData.h"
#include "tests/game/stage/StageTest.h"
#include "tests/support/TestTables.h"

namespace {

constexpr int STAGE = 20118;

class StageRulesTest : public StageTest {
protected:
    // The base starts the game before the row is looked up. The pointer is kept so that a test can
    // change more of the row before it enters.
    void SetUp() override {
        StageTest::SetUp();
        stage = &Edit(TableManager::Stage->Find(STAGE));
        stage->MenuType = E_MergeType::None;
        stage->FailType = E_StageFailType::None;
    }

    // Reads from the current scene, so it can be used only after Enter.
    static const Table_Merge_Data* Food(int level) {
        return GameScene::Inst->Data->GetUnitData(E_MergeType::Food, level);
    }

    // The expected text comes from the String table by its index, so rewording a message does not
    // break a test.
    void ExpectToast(int text) {
        Run(fmt::format("wait 0.2\nexpect UI_Common_ToastMessage {}", TableManager::String->Find(text)->String_En));
    }

    Table_Stage_Data* stage = nullptr;
};

TEST_F(StageRulesTest, OrdersComeInRotationAndNeverOutnumberTheCustomersLeft) {
    const auto& rows = *TableManager::StageOrder->Find(stage->OrderId);
    // Two customers more than rows force the rotation to wrap: with 5 rows there are 7 customers,
    // and the last two bring rows 0 and 1 again.
    const int customers = static_cast<int>(rows.size()) + 2;
    stage->EndType = E_StageEndType::Customer;
    stage->EndValue = customers;
    // The long patience keeps customers from leaving by themselves, which would upset the count of
    // those served.
    for (const Table_Customer_Data& customer : TableManager::Customer->Rows()) Edit(&customer).WaitTime = 1000;
    Enter(STAGE);

    for (int served = 0; served < customers; ++served) {
        // The counter is full until fewer customers remain than it has places: of 7 customers, 2
        // are left after 5 are served.
        const int present = std::min(SellArea::MAX_CUSTOMER, customers - served);
        game->Await([&] { return Counter().GetOrderReadyCount() == present; }, "the counter to fill", 30);
        // One more second gives a surplus customer time to show up before the orders are counted.
        game->Wait(1);
        EXPECT_EQ(Counter().GetCurrentOrderCount(), present);

        SellArea::OrderPtr first;
        const Table_StageOrder_Data& row = *rows[served % rows.size()];
        for (const auto& order : Counter().GetMostInHurryOrders()) {
            const Table_Merge_Data& dish = *order->Elems.front().Unit;
            // The order of the row whose turn it is is recognised by its first dish. If two
            // waiting orders match, the one listed first is taken.
            if (!first && order->IsReady && dish.Type == row.OrderType1 && dish.Level == row.OrderValue1) first = order;
        }
        ASSERT_TRUE(first) << "customer " << served;
        first->Finish(Game::Order::E_OrderResult::Cleared);
    }
    EXPECT_EQ(State(), E_GameState::CONTINUE_END);
}

TEST_F(StageRulesTest, OnlyAMergeReachesTheTopLevel) {
    Enter(STAGE);
    const int top = GameScene::Inst->Data->GetUnitMaxLevel(E_MergeType::Food);

    EXPECT_EQ(Rules().Process_GetMergeData(Food(top - 1)), Food(top));
    EXPECT_EQ(Rules().Process_GetLevelUpData(Food(top - 2), 1), Food(top - 1));

    EXPECT_FALSE(Rules().Process_GetMergeData(Food(top)));
    ExpectToast(3001);
    // From top - 1 a level-up would give the top level, which the merge above reaches but a
    // level-up may not. From level 1, a step of -1 would fall below the lowest level and is
    // refused as well.
    EXPECT_FALSE(Rules().Process_GetLevelUpData(Food(top - 1), 1));
    ExpectToast(3011);
    EXPECT_FALSE(Rules().Process_GetLevelUpData(Food(1), -1));
    ExpectToast(3013);
}

TEST_F(StageRulesTest, OnlyWhatIsOrderedCooksAndADishThatNobodyWantsIsThrownAway) {
    Enter(STAGE);
    const SellArea::OrderPtr order = AwaitOrder();
    const Table_Merge_Data* wanted = order->Elems.front().Unit;

    EXPECT_FALSE(Rules().Process_MergeToCook(Put(Food(GameScene::Inst->Data->GetUnitMaxLevel(E_MergeType::Food)))));
    ExpectToast(3002);

    // Fetched while it is still empty, because the dish will go into this machine and must be
    // found there later.
    CookAreaMachine* machine = Kitchen().GetEmptyMachine(wanted->Type);
    const auto before = BoardContent();
    ASSERT_TRUE(Rules().Process_MergeToCook(Put(wanted)));
    // The board was noted before the dish was put down, so equality means that cooking took it off
    // the board again.
    EXPECT_EQ(BoardContent(), before);

    game->Await([&] { return machine->CookLevel == E_CookLevel::Cook; }, "the dish");
    // The dish was ordered when it went in, so every waiting order is ended first. Touching the
    // machine then empties it instead of serving.
    for (const auto& waiting : Counter().GetMostInHurryOrders()) waiting->Finish(Game::Order::E_OrderResult::TimeOut);
    Rules().Process_TouchedCook(machine, machine);
    EXPECT_EQ(machine->CookLevel, E_CookLevel::None);
}

TEST_F(StageRulesTest, PausingDuringTheOpeningDoesNotStartPlay) {
    // The fixture's own Enter would wait for RUN and so miss the opening, which is the moment to
    // pause in.
    StagePlayer(*game).Enter(STAGE);
    Run("open Game UI_Popup_Game_Pause \n tap UI_Popup_Game_Pause/Close \n await-no UI_Popup_Game_Pause");
    EXPECT_EQ(State(), E_GameState::START);
    AwaitState(E_GameState::RUN);
}

TEST(ContinueOffersTest, OffersMoveOnCountByCountAndTheLastAreRepeated) {
    const TestTables tables({{"Shop", "Index,BuyType \n 1,IAD \n 2,Gem \n 3,Coin"}});
    const Table_Continue_Data free1{.ContCnt = 1, .ShopId = 1}, paid1{.ContCnt = 1, .ShopId = 2},
        coins1{.ContCnt = 1, .ShopId = 3}, paid3{.ContCnt = 3, .ShopId = 2};
    GameData::ContinueDataGroup group;
    // The row for the third continue is passed first, so the group cannot simply follow the order
    // of its input.
    group.Reset({&paid3, &free1, &paid1, &coins1});

    using Offers = std::pair<const Table_Continue_Data*, const Table_Continue_Data*>;
    // The first continue offers free1 and paid1, with coins1 passed over; the second has no rows
    // and offers nothing; the third has only paid3, which is then repeated when no later count
    // exists.
    for (const Offers& expected :
         {Offers{&free1, &paid1}, Offers{}, Offers{nullptr, &paid3}, Offers{nullptr, &paid3}}) {
        EXPECT_EQ(Offers(group.Current_Free, group.Current_Pay), expected);
        group.SetNextData();
    }
}

}  // namespace
