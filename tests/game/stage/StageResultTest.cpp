/*
 * Plays single stages to their end and checks how the result is decided, paid and reported: wins,
 * missed missions, fails by a customer, and continues bought or declined. Begin rewrites the
 * stage's table row, enters the stage and notes the coin balance; Earn or served orders then move
 * the mission, and the clock or the customers end the stage. Popups and the status display are
 * checked through Run scripts, while state, rewards and goods are read from the live objects.
 * CoinsWon counts from the balance that Begin notes, so it means nothing before Begin.
 */
#include "data/DefineUtil.h"
#include "data/TableUtil.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/stage/SeasonFridgeItem.h"
#include "game/stage/modules/MainStageModule.h"
#include "tests/game/stage/StageTest.h"
#include "userdata/UserData_Account.h"

namespace {

using Game::Order::E_OrderResult;

// The event names expected below, such as m_201_18_stage_fail, carry this number split into 201
// and 18.
constexpr int STAGE = 20118;
constexpr int BONUS_STAGE = 20115;

// A cooked dish that the auto-serve boost may take.
struct ReadyDish : SeasonFridgeItem {
    explicit ReadyDish(int unitIndex) : SeasonFridgeItem(E_CookLevel::Cook, unitIndex) {}
    bool OrderReqItem_IsListenAutoBoost() const override { return true; }
};

class StageResultTest : public StageTest {
protected:
    // The defaults make a stage of 60 seconds that asks for 100 coins and has no fail condition. A
    // test names only the fields in which its stage differs.
    struct Terms {
        E_StageEndType end = E_StageEndType::Time;
        int endValue = 60;
        E_StageMissionType mission = E_StageMissionType::Money;
        int target = 100;
        E_StageFailType fail = E_StageFailType::None;
    };

    // The row is rewritten before Enter so that the stage opens on these terms. The gems let
    // BuyContinue pay, and the coin balance is noted last so that CoinsWon leaves out whatever
    // came before play.
    void Begin(Terms terms, int stageIndex = STAGE) {
        Table_Stage_Data& stage = Edit(TableManager::Stage->Find(stageIndex));
        stage.EndType = terms.end;
        stage.EndValue = terms.endValue;
        stage.MissionType = terms.mission;
        stage.MissionValue = terms.target;
        stage.FailType = terms.fail;
        stage.MenuType = E_MergeType::None;
        Goods().AddGoods(E_Item::Gem, 1000);
        Enter(stageIndex);
        coinsAtStart = Goods().GetGoods(E_Item::Coin);
    }

    // The cast is to a reference, so a stage that runs on another module throws std::bad_cast here
    // instead of yielding a null pointer.
    static MainStageModule& Module() { return dynamic_cast<MainStageModule&>(*Rules().Module); }
    static GameMission& Mission() { return Module().Mission; }
    // Moves the mission without a customer or a dish. The coins do not reach the purse yet: they
    // are paid with a win, so CoinsWon stays 0 until then.
    static void Earn(int coins) { Module().ApplyOrderElemResult(E_OrderGiveResult::Success, coins); }
    // Lifts the elapsed count to its target, so a test need not sit through the whole minute.
    static void RunOutOfTime() { Mission().SetEndCount(E_StageEndType::Time, Mission().EndTarget); }
    int CoinsWon() const { return Goods().GetGoods(E_Item::Coin) - coinsAtStart; }

    // ASSERT_TRUE leaves only this helper. If the dish is refused, the failure is recorded and the
    // calling test carries on.
    static void AutoServe(const Game::Order::OrderElement& element) {
        ReadyDish dish(element.Unit->Index);
        ASSERT_TRUE(Rules().Process_AutoServe(&dish));
    }

    // Waits for the popup to go before returning, so the caller's next check sees the stage after
    // the purchase.
    void BuyContinue() {
        Run("await UI_Popup_Game_Continue \n tap UI_Popup_Game_Continue/ForGems/Pay \n await-no "
            "UI_Popup_Game_Continue");
    }
    void DeclineContinue() {
        Run("await UI_Popup_Game_Continue \n tap UI_Popup_Game_Continue/Close \n await UI_Popup_Game_Fail");
    }

    // The last of two customers of a stage whose mission is met leaves angry.
    void FailWithTheLastCustomer() {
        // Only the first order is cleared. The second customer is left to run out of patience,
        // which is why the wait below allows 120 seconds instead of the usual 10.
        Begin({.end = E_StageEndType::Customer, .endValue = 2, .fail = E_StageFailType::NoAngry});
        // 150 is above the target of 100, so the angry customer alone keeps the stage from being
        // won.
        Earn(150);
        AwaitOrder(0)->Finish(E_OrderResult::Cleared);
        AwaitState(E_GameState::CONTINUE_FAIL, 120);
        // The boost overlay comes before the continue popup. The three seconds give a wrongly
        // declared win time to appear, as the mission itself is met.
        Run("expect UI_Overlay_Game_ManualBoost \n expect-no UI_Popup_Game_Continue \n wait 3 \n expect-no "
            "UI_Popup_Game_Success");
        EXPECT_EQ(CoinsWon(), 0);
    }

    int coinsAtStart = 0;
};

TEST_F(StageResultTest, AMissedMissionIsContinuedThenLostThenRetriedAfresh) {
    Begin({});
    // Offers are told apart by their row pointers: a bought continue must move on to another row,
    // and a retry must come back to this one.
    const Table_Continue_Data* firstOffer = GameScene::Inst->Data->EndContinueData.Current_Pay;
    // Taken before the unit is put down, so that the board after the retry can be compared with an
    // untouched one.
    const auto emptyBoard = BoardContent();
    Put(GameScene::Inst->Data->GetUnitData(E_MergeType::Food, 1));
    Earn(80);

    // 2.5 of 60 seconds leave 57.5, which reads as 58. The ten seconds behind the pause popup must
    // not count.
    Run("wait 2.5 \n tap Pause \n wait 10");
    EXPECT_EQ(Mission().GetCurrentLeftCount(), 58);
    Run("tap UI_Popup_Game_Pause/Close");

    AwaitState(E_GameState::CONTINUE_END, 61);
    BuyContinue();
    EXPECT_EQ(State(), E_GameState::RUN);
    // The purchase has already moved Current_Pay on, so the granted time is looked up from the
    // offer noted at the start.
    EXPECT_EQ(Mission().GetCurrentLeftCount(), TableUtil::GetDataGroupFromContinueData(firstOffer).Value);
    EXPECT_NE(GameScene::Inst->Data->EndContinueData.Current_Pay, firstOffer);
    Run("expect UI_Base_Game_Status 80/100");

    AwaitState(E_GameState::CONTINUE_END, 61);
    DeclineContinue();
    EXPECT_EQ(CoinsWon(), 0);
    // Two events are expected although the stage is lost once: the clock ran out twice, and the
    // first time was continued.
    Run("expect-events 2 m_201_18_stage_fail");

    // Read after the loss, so that the difference below is the price of the retry alone.
    const int hearts = Goods().GetGoods(E_Item::Heart);
    Run("tap UI_Popup_Game_Fail/Retry");
    AwaitState(E_GameState::RUN);
    EXPECT_EQ(Goods().GetGoods(E_Item::Heart), hearts - 1);
    EXPECT_EQ(BoardContent(), emptyBoard);
    EXPECT_EQ(Mission().GetCurrentLeftCount(), 60);
    EXPECT_EQ(GameScene::Inst->Data->EndContinueData.Current_Pay, firstOffer);
    Run("expect UI_Base_Game_Status 0/100");
}

TEST_F(StageResultTest, AFailByTheLastCustomerIsWonOnceContinued) {
    FailWithTheLastCustomer();
    BuyContinue();
    // The mission stood at 150 of 100 when the stage stopped, so the continue leads to the win
    // without further play.
    Run("await UI_Popup_Game_Success \n expect-no UI_Popup_Game_Fail");
    EXPECT_EQ(CoinsWon(), 150);
}

TEST_F(StageResultTest, AFailByTheLastCustomerPaysNothingOnceDeclined) {
    FailWithTheLastCustomer();
    DeclineContinue();
    // The mission was met, so the test lingers on the fail popup to catch a win that arrives late.
    Run("wait 2 \n expect-no UI_Popup_Game_Success");
    EXPECT_EQ(CoinsWon(), 0);
    EXPECT_EQ(UserDataManager::Inst->Account->GetCurrentStageData()->Index, STAGE);
}

TEST_F(StageResultTest, ADishInTheAirAtTheEndStillWinsTheStage) {
    Begin({.mission = E_StageMissionType::Food, .target = 1});
    // The order of these two steps is the point: the dish is served first, and time runs out
    // before it lands. The state is CONTINUE_END at first, and the landing turns it into a win
    // before a continue is offered.
    AutoServe(AwaitOrder()->Elems.front());
    RunOutOfTime();
    EXPECT_EQ(State(), E_GameState::CONTINUE_END);
    Run("await UI_Popup_Game_Success \n expect-no UI_Popup_Game_Continue");
    EXPECT_EQ(State(), E_GameState::END);
    Run("expect-events 1 m_201_18_stage_clear \n expect-events 0 m_201_18_stage_fail");
}

TEST_F(StageResultTest, ALikeShowsOnlyWhenItsIconHasLanded) {
    Begin({.mission = E_StageMissionType::Like, .target = 3});
    AwaitOrder()->Finish(E_OrderResult::Cleared_Like);
    // The mission's own count moves at once, while the status display still reads 0/3 and follows
    // within half a second.
    EXPECT_EQ(Mission().GetMissionCount(), 1);
    Run("expect UI_Base_Game_Status 0/3 \n wait 0.5 \n expect UI_Base_Game_Status 1/3");
}

TEST_F(StageResultTest, AWinReturnsAHeartAndListsItsRewardsInOrder) {
    Begin({});
    // Read after entering, so the check below sees just the heart that the win gives back.
    const int hearts = Goods().GetGoods(E_Item::Heart);
    Earn(150);
    RunOutOfTime();

    // The vectors are compared element by element, so a reward in the wrong place fails as surely
    // as a missing one.
    std::vector<RewardInfo> expected{{E_Item::Coin, 150}};
    for (const Table_Package_Data* row : TableUtil::GetShopPackages(TableManager::Config_Setting->PlayRewardEnergy))
        expected.emplace_back(row->ItemId, row->ItemValue);
    expected.emplace_back(DefineUtil::ITEMID_MONTHLYITEM, TableManager::Config_Setting->MonthlyPassEasyKey);
    expected.emplace_back(TableUtil::GetSeasonPassCtrlData(201, E_SeasonCondition::Theme)->Item, 1);
    EXPECT_EQ(GameScene::Inst->StageRewards, expected);
    EXPECT_EQ(CoinsWon(), 150);
    EXPECT_EQ(Goods().GetGoods(E_Item::Heart), hearts + 1);
    EXPECT_EQ(UserDataManager::Inst->Account->GetCurrentStageData()->Index, STAGE + 1);
}

TEST_F(StageResultTest, ABonusStageIsOneOrderAndPaysOnceThoughItsLastDishLandsLate) {
    Begin({.target = 0}, BONUS_STAGE);
    const SellArea::OrderPtr order = AwaitOrder();
    size_t dishes = 0;
    // Each positive value stands for one dish: a row with the values 2, 1 and 0 adds two. The
    // single order must hold the dishes of all the rows together.
    for (const auto* row : *TableManager::StageOrder->Find(GameScene::Inst->StageData->OrderId))
        dishes += (row->OrderValue1 > 0) + (row->OrderValue2 > 0) + (row->OrderValue3 > 0);
    ASSERT_EQ(order->Elems.size(), dishes);
    // Eight seconds give a second customer time to turn up, and none may.
    Run("wait 8 \n expect UI_Base_Game_Status 0");
    EXPECT_EQ(Counter().GetCurrentOrderCount(), 1);

    for (const auto& element : order->Elems) AutoServe(element);
    // Time ends right behind the last serving, so the stage must wait for the dishes before it
    // settles the result.
    RunOutOfTime();
    Run("await UI_Popup_Game_Success \n wait 1");

    const std::vector<RewardInfo>& rewards = GameScene::Inst->StageRewards;
    EXPECT_EQ(order->OrderResult, E_OrderResult::Cleared);
    EXPECT_EQ(CoinsWon(), Mission().GetMissionCount());
    // If the late landing settled the result a second time, the first reward would be listed
    // twice.
    EXPECT_EQ(std::ranges::count(rewards, rewards.front()), 1);
    EXPECT_EQ(rewards.back(),
              RewardInfo(DefineUtil::ITEMID_GEMDISCOUNT, TableManager::Config_Setting->GemDiscountTime));
}

}  // namespace
