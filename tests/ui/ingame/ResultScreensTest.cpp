/*
 * Checks what happens when a short stage runs out of time: continuing for gems or an item,
 * retrying for a heart, leaving, and doubling the coins of a win. Each test sets the goods, enters
 * a stage of three seconds and, where needed, writes the mission count straight into the running
 * stage to decide between loss and win. Payments are made with two taps in one frame, and the
 * balance afterwards shows that only one was charged.
 */
#include "tests/ui/ingame/InGameTest.h"

namespace {

constexpr int MORE_TIME_ITEM = 45011;
constexpr int BONUS_STAGE = 20115;

using ResultScreensTest = InGameTest;

TEST_F(ResultScreensTest, ALostStageIsContinuedForGemsAndThenRetriedForAHeart) {
    Hold(E_Item::Gem, 100);
    Hold(E_Item::Heart, 2);
    EnterShortStage(10);
    // 7 of 10 coins when the time runs out is a loss, which brings the continue popup. The same 7
    // must still stand on the fail popup later.
    Mission().SetMissionCount(E_StageMissionType::Money, 7);
    Run("await UI_Popup_Game_Continue");
    const Node* statusBar = Target::FindAll("UI_Base_Game_Status").at(0);
    const Node* popup = Target::FindAll("UI_Popup_Game_Continue").at(0);
    // While the popup is open the status bar is its sibling and comes after it. Once the stage
    // runs again the bar must have gone back to another parent.
    ASSERT_EQ(statusBar->Parent(), popup->Parent());
    EXPECT_GT(statusBar->SiblingIndex(), popup->SiblingIndex());

    DoubleTap("ForGems/Pay");
    Run("expect Status/End 00:30\n await-no UI_Popup_Game_Continue");
    EXPECT_EQ(Goods().GetGoods(E_Item::Gem), 100 - TableManager::Shop->Find(5022)->BuyValue);
    // The popup has closed by now, so this relies on its node being kept for reuse.
    EXPECT_NE(statusBar->Parent(), popup->Parent());

    // The wait limit of 40 leaves room for the 30 seconds just bought to run out.
    Run("await UI_Popup_Game_Continue 40");
    EXPECT_GT(statusBar->SiblingIndex(), popup->SiblingIndex());
    Run("tap UI_Popup_Game_Continue/Close\n await UI_Popup_Game_Fail");
    Run("expect Goals/Mission/Value 7/10");

    // The item is granted while the fail popup is already open, so the goods display is refreshed
    // before its slot is tapped.
    Goods().SetItem(QUICK_COOK_ITEM, 1);
    UIManager::Inst->UpdateGoodsUI();
    Run("tap Slot[0]");
    // Two hearts were held and one must remain. If both taps counted, none would be left.
    DoubleTap("Retry");
    AwaitState(E_GameState::RUN);
    Run("expect Status/Mission 0/10");
    EXPECT_EQ(Goods().GetGoods(E_Item::Heart), 1);
    EXPECT_TRUE(GameScene::Inst->Boost->IsBoostRunning(E_BoostAttribute::CookDirectEnd));
    EXPECT_NE(statusBar->Parent(), popup->Parent());
}

TEST_F(ResultScreensTest, AnOwnedContinueItemTakesThePlaceOfTheGems) {
    Hold(E_Item::Gem, 100);
    Goods().SetItem(MORE_TIME_ITEM, 1);
    EnterShortStage(10);
    Run("await UI_Popup_Game_Continue\n expect ForGems/Owned x1\n expect ForGems/Pay OK");

    // The popup was drawn while the item was held. Taking the item away underneath it shows that
    // ownership is checked again when paying, so the stage stays in its continue state.
    Goods().SetItem(MORE_TIME_ITEM, 0);
    Run("tap ForGems/Pay");
    EXPECT_EQ(State(), E_GameState::CONTINUE_END) << "an item that has gone pays for nothing";

    Goods().SetItem(MORE_TIME_ITEM, 2);
    // From two items one is used, and the 100 gems stay untouched.
    DoubleTap("ForGems/Pay");
    AwaitState(E_GameState::RUN);
    EXPECT_EQ(Goods().GetItem(MORE_TIME_ITEM), 1);
    EXPECT_EQ(Goods().GetGoods(E_Item::Gem), 100);
}

TEST_F(ResultScreensTest, ARetryWithoutAHeartOffersHeartsAndClosingLeavesTheStage) {
    Hold(E_Item::Heart, 0);
    EnterShortStage(10);
    Run("await UI_Popup_Game_Continue\n tap UI_Popup_Game_Continue/Close\n await UI_Popup_Game_Fail");
    Run("tap Retry\n await UI_Popup_Common_Goods\n tap UI_Popup_Common_Goods/Close\n await-no UI_Popup_Common_Goods");
    // Neither the refused retry nor closing the heart offer may move the stage out of its end
    // state.
    EXPECT_EQ(State(), E_GameState::END);

    Run("tap UI_Popup_Game_Fail/Close");
    game->Await([] { return !GameScene::Inst; }, "the stage to be left");
}

TEST_F(ResultScreensTest, TheCoinsOfAWinAreDoubledOnceButNotInABonusStage) {
    Hold(E_Item::Coin, 50);
    EnterShortStage(100);
    // 120 coins against a goal of 100: the reward follows the coins collected, not the goal.
    // Doubling makes 240, and with the 50 held before, the balance is 290.
    Mission().SetMissionCount(E_StageMissionType::Money, 120);
    Run("await UI_Popup_Game_Success\n tap 20,1300\n expect Rewards/Coins x120");
    Run("tap Double");
    WatchAd();
    Run("expect Rewards/Coins x240\n expect-no Double");
    EXPECT_EQ(Goods().GetGoods(E_Item::Coin), 50 + 240);

    // A goal of 0 is met without collecting a coin, so the stage is won with nothing to double.
    EnterShortStage(0, BONUS_STAGE);
    Run("await UI_Popup_Game_Success\n expect-no Double\n expect-no Rewards/Coins");
}

}  // namespace
