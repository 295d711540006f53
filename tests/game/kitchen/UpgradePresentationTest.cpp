/*
 * Checks the show that builds newly bought rows and machines one after another when a stage opens.
 * Upgrades are bought before entering, and Built is then sampled over time to see in which order
 * the counts grow and that nothing is built twice. In a season stage the machine is expected soon
 * after entry.
 */
#include "game/stage/GameData.h"
#include "tests/game/kitchen/KitchenTest.h"

namespace {

class UpgradePresentationTest : public KitchenTest {
protected:
    // Board rows and food machines.
    static std::pair<int, int> Built() { return {Board().COUNT_Y(), Kitchen().GetCookMachineCount(E_MergeType::Food)}; }

    void EnterWithARowAndAMachineBought() {
        Config().UpgradeDelayTime = 0.8f;
        Buy(ROW_UPGRADE);
        Buy(MACHINE_UPGRADE);
        StagePlayer(*game).Enter(STAGE);
    }
};

TEST_F(UpgradePresentationTest, NewRowsAndMachinesAppearInTurnBeforeTheMissionAndOnlyOnce) {
    EnterWithARowAndAMachineBought();
    // The counts are read before the show has built anything, and later expectations are relative
    // to them.
    const auto [rows, machines] = Built();
    game->Await([&] { return Built() != std::pair(rows, machines); }, "the new row", 0.6f);
    // Steps are 0.8 seconds apart. At 0.75 after the row the machine is still to come, and at 1.5
    // it is there.
    game->Wait(0.75f);
    EXPECT_EQ(Built(), std::pair(rows + 1, machines));
    game->Wait(0.75f);
    EXPECT_EQ(Built(), std::pair(rows + 1, machines + 1));
    Run("expect-no UI_Popup_Game_Mission\nawait UI_Popup_Game_Mission 1");

    Retry();
    EXPECT_EQ(Built(), std::pair(rows + 1, machines + 1));
}

TEST_F(UpgradePresentationTest, NeitherASecondRunNorARetryDuringTheShowBuildsAnythingTwice) {
    EnterWithARowAndAMachineBought();
    const auto [rows, machines] = Built();
    game->Await([&] { return Built() != std::pair(rows, machines); }, "the new row");
    // The data is refreshed and the show started again while the first one is between row and
    // machine. The row must not be added a second time.
    GameScene::Inst->Data->RefreshUpgradeData();
    Effects().UpgradeResult_Refresh();
    Effects().UpgradeResult_Run(0);
    game->Wait(0.2f);
    EXPECT_EQ(Built(), std::pair(rows + 1, machines));

    // The retry interrupts the show, yet the machine that was still to come is there afterwards,
    // once.
    Retry();
    EXPECT_EQ(Built(), std::pair(rows + 1, machines + 1));
}

TEST_F(UpgradePresentationTest, ASeasonOpensWithTheMachineThatWasBoughtButNeverShown) {
    Enter(SEASON_STAGE);
    const int machines = Built().second;
    Buy(7012, 701);
    // The first visit adds the machine bought since the count was taken, and the second must not
    // add another.
    for (int visit = 0; visit < 2; ++visit) {
        Enter(SEASON_STAGE);
        game->Wait(0.2f);
        EXPECT_EQ(Built().second, machines + 1);
    }
}

}  // namespace
