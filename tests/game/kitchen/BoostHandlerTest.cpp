/*
 * Checks when boost items are spent and how long their effect lasts, for boosts reserved before an
 * attempt and for those used by hand during play. Most tests compare the stock before and after,
 * since an item may be spent only when its boost takes effect. The game state is checked too,
 * because using a boost by hand leaves the running state and has to return to it.
 */
#include "tests/game/kitchen/KitchenTest.h"

namespace {

class BoostHandlerTest : public KitchenTest {
protected:
    static constexpr int MASS_UNIT = 45003;
    static constexpr int PATIENCE_UP = 45004;
    static constexpr int MERGE_STEP = 45005;

    // With at least one of the item in stock; gives the stock.
    int Arm(int item) {
        Goods().AddItem(item, 1);
        // Choosing the item only arms it. The stock given back is the one before use, so a hit
        // shows as stock - 1.
        Boosts().OnClickManualBoost(nullptr, TableManager::Item->Find(item));
        game->Wait(0.5f);
        return Goods().GetItem(item);
    }
};

TEST_F(BoostHandlerTest, AReservationStartsEachKindOnceAndLastsForOneAttempt) {
    constexpr int KEEP_COMBO = 45008;
    Open(1);
    EXPECT_FALSE(Boosts().IsBoostRunning(E_BoostAttribute::AutoServe));
    Goods().AddItem(KEEP_COMBO, 2);
    const int stock = Goods().GetItem(KEEP_COMBO);
    // One item is named twice and one number is mixed in that must start nothing; only one piece
    // may be spent.
    Boosts().ReserveAutoBoost({KEEP_COMBO, 12345, KEEP_COMBO});
    Retry();
    EXPECT_TRUE(Boosts().IsBoostRunning(E_BoostAttribute::KeepCombo));
    EXPECT_EQ(Goods().GetItem(KEEP_COMBO), stock - 1);
    // The reservation was used up by the first retry.
    Retry();
    EXPECT_FALSE(Boosts().IsBoostRunning(E_BoostAttribute::KeepCombo));

    StagePlayer(*game).Enter(20101);
    EXPECT_TRUE(Boosts().IsBoostRunning(E_BoostAttribute::AutoServe)) << "free in the first stages";
}

TEST_F(BoostHandlerTest, AnAimedBoostIsUsedOnlyByAHit) {
    Open(1);
    MergeUnit* egg = Put(&Egg());
    const auto order = std::dynamic_pointer_cast<Game::Order::MainTimeOrder>(AwaitOrder());
    // Lets the order's time run, so that its return to 0 below can be seen.
    game->Wait(1);

    int stock = Arm(MERGE_STEP);
    TapAt(Board().GetUnit(0, 0)->GetRootPos());
    EXPECT_EQ(State(), E_GameState::BOOST) << "a spawner is no target";
    TapAt(egg->GetRootPos());
    EXPECT_EQ(egg->MergeData()->Level, 2);
    EXPECT_EQ(Goods().GetItem(MERGE_STEP), stock - 1);
    EXPECT_EQ(State(), E_GameState::RUN);
    game->Wait(0.4f);

    stock = Arm(PATIENCE_UP);
    // A unit is no target for this boost, so the tap cancels it and nothing is spent.
    TapAt(egg->GetRootPos());
    EXPECT_EQ(State(), E_GameState::RUN) << "the dim cancels";
    EXPECT_EQ(Goods().GetItem(PATIENCE_UP), stock);
    game->Wait(0.4f);

    stock = Arm(PATIENCE_UP);
    TapAt(order->Customer->BaseTr()->Position() + Vec2{0, 2});
    EXPECT_EQ(order->ElapsedTime(), 0);
    EXPECT_EQ(Goods().GetItem(PATIENCE_UP), stock - 1);
}

TEST_F(BoostHandlerTest, TheManualFlowNeverStartsAStageThatIsNotRunning) {
    Open(1);
    for (E_GameState state : {E_GameState::START, E_GameState::CONTINUE_FAIL, E_GameState::END}) {
        GameScene::Inst->SetGameState(state);
        Arm(MERGE_STEP);
        EXPECT_FALSE(Boosts().RunningManualData.IsAvaliable);
        // Leaving the flow must not set the state to running when it was not so before.
        Boosts().OnExitManualBoost();
        EXPECT_EQ(State(), state);
    }
}

TEST_F(BoostHandlerTest, MassUnitRunsWithTheChosenAmountUntilCancelled) {
    Open(1);
    const int stock = Arm(MASS_UNIT);
    Run("tap text=3\ntap UI_Overlay_Game_ManualBoost/Confirm\nwait 0.5");
    float amount = 0;
    EXPECT_TRUE(Boosts().IsBoostRunning(E_BoostAttribute::MassUnit, amount));
    EXPECT_EQ(amount, 3);

    Arm(MASS_UNIT);
    Run("await UI_Popup_Game_BoostCancel\ntap Stop\nawait-no UI_Popup_Game_BoostCancel");
    EXPECT_FALSE(Boosts().IsBoostRunning(E_BoostAttribute::MassUnit));
    // With a stock of 1 after the first arming, confirming leaves 0 and the second arming adds 1.
    // Stopping the boost neither spends nor returns one.
    EXPECT_EQ(Goods().GetItem(MASS_UNIT), stock);
    EXPECT_EQ(State(), E_GameState::RUN);
}

}  // namespace
