/*
 * Picks, buys, uses and stops boosts, both at the stage entry and in a running stage, and checks
 * that a boost is charged once and at the right moment. Amounts are put into the user data first,
 * then script lines go through the popups, and the goods and the running boosts are read back.
 * Boosts locked by progress are tried in a fixture of their own, which starts with the tutorial
 * unfinished.
 */
#include "app/TimeManager.h"
#include "tests/ui/ingame/InGameTest.h"
#include "ui/ingame/stage/UIPopup_GameEnter.h"
#include "userdata/UserData_Stage.h"

namespace {

// While its time lasts, this item takes the slot of QUICK_COOK_ITEM and leaves the counted ones
// untouched.
constexpr int TIMED_QUICK_COOK_ITEM = 45002;
constexpr int BIG_BATCH_ITEM = 45003;
constexpr int AUTO_SERVE_ITEM = 45007;

class BoostScreensTest : public InGameTest {
protected:
    void OpenEntry(int stageIndex = PLAIN_STAGE) {
        UserDataManager::Inst->Stage->SaveStageByIndex(stageIndex);
        Run(fmt::format("open Game UI_Popup_Game_Enter StageIndex={}", stageIndex));
    }

    static std::vector<int> Picked() {
        return UIManager::Inst->GetUI<UIPopup_GameEnter>("UI_Popup_Game_Enter", E_UICanvas::UI)
            ->GetSelectedAutoBoostItems();
    }
};

TEST_F(BoostScreensTest, ABoostBoughtAtTheEntryIsPickedAndUsedUpByTheStage) {
    Hold(E_Item::Heart, 5);
    Hold(E_Item::Gem, 500);
    OpenEntry();
    Run("tap Slot[0]\n await UI_Popup_BuyAutoBoost");
    DoubleTap("Buy");
    Run("await-no UI_Popup_BuyAutoBoost\n expect Slot[0]/Picked");
    // Read back and not written down here, as one purchase may bring several.
    const int bought = Goods().GetItem(QUICK_COOK_ITEM);
    ExpectText("Slot[0]/Count", fmt::format("x{}", bought));
    // One price, in spite of the double tap on Buy.
    EXPECT_EQ(Goods().GetGoods(E_Item::Gem), 500 - TableManager::Shop->Find(5011)->BuyValue);

    DoubleTap("Play");
    Run("await UI_Popup_Game_Mission\n wait 0.8\n expect UI_Popup_Game_Mission\n await-no UI_Popup_Game_Mission 1");
    EXPECT_EQ(Goods().GetGoods(E_Item::Heart), 4);
    EXPECT_EQ(Goods().GetItem(QUICK_COOK_ITEM), bought - 1);

    // The pause popup shows it running and cannot take it back; a second boost starts even when the dim closes it.
    AwaitState(E_GameState::RUN);
    Goods().SetItem(AUTO_SERVE_ITEM, 2);
    Run("tap Pause\n await UI_Popup_Game_Pause\n tap Slot[0]\n expect Slot[0]/Picked\n tap Slot[1]");
    Run("tap 20,1200\n await-no UI_Popup_Game_Pause");
    EXPECT_EQ(Goods().GetItem(QUICK_COOK_ITEM), bought - 1);
    EXPECT_EQ(Goods().GetItem(AUTO_SERVE_ITEM), 1);
    EXPECT_TRUE(GameScene::Inst->Boost->IsBoostRunning(E_BoostAttribute::AutoServe));
}

// With the tutorial still to come, so that boosts are locked.
class EarlyBoostScreensTest : public BoostScreensTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(EarlyBoostScreensTest, ATimedBoostIsPickedUntilItRunsOutAndALockedOneOnlyTellsWhenItOpens) {
    Goods().SetItem(QUICK_COOK_ITEM, 2);
    Goods().SetItem(AUTO_SERVE_ITEM, 2);
    Goods().SetUnlimitedItem(TIMED_QUICK_COOK_ITEM, 65.5f);
    OpenEntry(20110);
    // Part of the 65.5 seconds passes while the popup opens. The timed boost stays picked when
    // tapped, and the locked one does not get picked.
    Run("expect Slot[0]/Timer 01:04\n tap Slot[0]\n tap Slot[1]");
    EXPECT_EQ(Picked(), std::vector{TIMED_QUICK_COOK_ITEM});
    Run("tap Slot[1]/Info\n wait 0.3");
    Run("expect \"text=Opens at level 11.\"");

    // 67 seconds outlast the 65.5. The slot then falls back to the two counted items, which are
    // not picked in place of the timed one.
    Run("wait 67\n expect-no Timer\n expect Slot[0]/Count x2");
    EXPECT_TRUE(Picked().empty());
}

TEST_F(BoostScreensTest, MassProductionTakesAnAmountAndCanBeStoppedForFree) {
    Goods().SetItem(BIG_BATCH_ITEM, 2);
    Enter(PLAIN_STAGE);
    // Without the pass the largest amount is locked, so Confirm leaves the popup open and both
    // items unspent.
    Run("tap Boost1\n await Amounts\n tap Amount4\n tap Confirm\n expect Amount4/Lock");
    EXPECT_EQ(Goods().GetItem(BIG_BATCH_ITEM), 2);

    Run("tap Amount2\n tap Amount3");
    Run("tap Confirm\n await-no Amounts\n expect Boost1/Running");
    EXPECT_EQ(Goods().GetItem(BIG_BATCH_ITEM), 1);
    const size_t before = BoardContent().size();
    Board().IterateMergeBoard([&](MergeUnit* spawner) {
        game->Tap(Camera::WorldToScreenPoint(spawner->GetRootPos()));
        return true;
    });
    game->Wait(1);
    // One tap on the spawner now makes four units, for the amount chosen last.
    EXPECT_EQ(BoardContent().size(), before + 4);

    Run("tap Boost1\n await UI_Popup_Game_BoostCancel");
    Run("tap Stop\n await-no UI_Popup_Game_BoostCancel\n expect-no Boost1/Running");
    EXPECT_FALSE(GameScene::Inst->Boost->IsBoostRunning(E_BoostAttribute::MassUnit));
    // Stopping costs nothing and gives nothing back.
    EXPECT_EQ(Goods().GetItem(BIG_BATCH_ITEM), 1);
    EXPECT_EQ(State(), E_GameState::RUN);
}

TEST_F(BoostScreensTest, TheMonthlyPassOpensTheLargestAmountWithOneAnimation) {
    const DateTime now = TimeManager::Inst->GetRealElapsedTimeAsDateTime();
    Goods().BuyMonthlyPass(now.Year(), TableUtil::GetSeasonPassCtrlData(now.Month(), E_SeasonCondition::Month)->Index);
    Goods().SetItem(BIG_BATCH_ITEM, 1);
    Enter(PLAIN_STAGE);
    // The first opening with the pass still shows the lock, as the start of the unlocking; the
    // second must come without it, so the animation is not repeated.
    Run("tap Boost1\n await Amount4/Lock\n tap 20,1200\n await-no Amounts");
    Run("tap Boost1\n await Amounts\n expect-no Amount4/Lock\n tap Amount4\n tap Confirm");

    float amount = 0;
    GameScene::Inst->Boost->IsBoostRunning(E_BoostAttribute::MassUnit, amount);
    EXPECT_EQ(amount, TableManager::Config_Setting->MonthlyPassMassProduction);
}

}  // namespace
