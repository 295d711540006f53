/*
 * Plays the game with its helper tools at work: the bot, the console, two test scenes and the
 * simulator. Options are set before the launch, which takes them over. Most tests then call Start;
 * the two test scenes are launched with game.emplace instead, so that a script can look at them
 * before start-up is over. From there script lines drive the input, and direct calls into the
 * running game check the result.
 */
#include <gmock/gmock.h>

#include "app/Util.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/board/MergeUnit.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "tests/playtest/Target.h"
#include "tests/support/GameTest.h"
#include "tools/UI_Debug.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Upgrade.h"

namespace {

using testing::HasSubstr;
using ToolsTest = GameTest;

// Merges in a season leave coins on the board, which would fill it and stop the bot for good.
TEST_F(ToolsTest, TheBotCollectsTheCoinsOfAFullBoardAndPlaysOn) {
    Start("MainScene");
    Run("reach-level 20\ntap Season\nawait UI_Base_SeasonGame\nwait 4");
    MergeBoard& board = *GameScene::Inst->Field->Merge();
    const Table_Merge_Data* coin = GameScene::Inst->Data->GetUnitData(E_MergeType::Coin, 3);
    // The loop has no step of its own: filling the found cell makes the next search find another,
    // until no cell is empty.
    for (Vec2Int cell; board.Func_SearchEmpty.GetEmptyIndexInOrder(cell);)
        board.PutNewUnit(coin, cell.x, cell.y, E_CookLevel::Merge);
    const auto coinsOnBoard = [&] {
        int count = 0;
        board.IterateMergeBoard([&](MergeUnit* unit) {
            count += unit->MergeData() == coin;
            return false;
        });
        return count;
    };
    const int before = coinsOnBoard();
    const int held = UserDataManager::Inst->Goods->GetGoods(E_Item::Coin);

    Run("autoplay 0.4 20");
    // A coin that changed into another table row would lower this count too, so the check of the
    // held coins below is what shows that they were collected.
    EXPECT_LT(coinsOnBoard(), before);
    EXPECT_GT(UserDataManager::Inst->Goods->GetGoods(E_Item::Coin), held);
}

TEST_F(ToolsTest, AReleaseBuildShowsNoCheats) {
    Start("MainScene");
    Run("reach-level 20 \n tap Variant[1] \n expect-no Cheats \n enter-stage 20120 \n wait 5 \n expect-no TestEnd");
}

TEST_F(ToolsTest, TheConsoleKeepsLinesAcrossScenesAndWhileHiddenAndThereIsOnlyOne) {
    options.settings.console = true;
    Start();
    EXPECT_THAT(UI_Debug::Inst()->LogText(),
                testing::StartsWith("\n<color=cyan>[12:00:00]  === VERSION : 0.0.1.0</color>\n"));
    Run("tap ConsoleClear \n tap ConsoleToggle \n expect-no ConsolePanel");
    EXPECT_EQ(UI_Debug::Inst()->LogText(), "\n");

    // The warning comes after a scene load and with the panel hidden, and still has to be the one
    // line in the log.
    World::LoadScene("EmptyScene");
    game->Step(5);
    Util::LogWarning("hot");
    EXPECT_EQ(UI_Debug::Inst()->LogText(), "\n<color=yellow>[12:00:00]  hot</color>\n" + std::string(56, '-') + "\n");

    Assets::LoadPrefab("Tools/Console")->Instantiate(nullptr);
    game->Step();
    EXPECT_EQ(World::FindAll<UI_Debug>().size(), 1u);
}

TEST_F(ToolsTest, AnErrorLineReachesTheProcessLogWithoutAConsole) {
    Start();
    Util::LogError("cold");
    Run("expect-log cold");
}

TEST_F(ToolsTest, TheSignInSceneWaitsForItsStarterAndShowsTheUser) {
    options.settings.firstScene = "Test_SDKScene";
    // Start would wait for the end of start-up, which this scene holds back until its starter is
    // tapped.
    game.emplace(options);
    // The Korean text says that the user is signed out.
    Run("wait 1 \n expect-no AppRoot \n tap False \n await Account \n wait 1 \n expect Account 로그아웃 상태");
    Run("tap GameService \n await Mochi \n tap Mochi \n wait 1");
    EXPECT_THAT(Target::TextsOf(*Target::FindAll("Account").at(0)).at(0), HasSubstr("@example.com"));
}

TEST_F(ToolsTest, TheSkeletonSceneMarksMissingSkinsUntilTheNextClip) {
    options.settings.firstScene = "SkeletonTestScene";
    game.emplace(options);
    Run("wait 0.1 \n expect-no Marker \n key S \n key D");
    EXPECT_EQ(Target::FindAll("text=No Skin").size(), 4u);
    Run("key R \n expect-no Marker");
    EXPECT_EQ(Target::TextsOf(*Target::FindAll("Current").at(0)).at(0), "Anim: Walk_Normal\nSkin: skin_03");
}

TEST_F(ToolsTest, TheSimulatorReplaysWithTheSameUpgradesAndSavesNothing) {
    constexpr int THEME = 201;
    constexpr int ROWS = 2011;
    options.settings.simulatorStage = 20106;
    // Still 1 after the replay below: 2 would mean that it was granted twice, 0 that the replay
    // lost it.
    options.settings.simulatorUpgrades[ROWS] = 1;
    Start("SimulatorScene");
    // Nothing leads from the simulator to the lobby, so its way on lies above the result popup.
    Run("expect-no Replay \n await Replay 300 \n await UI_Popup_Game_Success 20 \n tap Replay \n wait 5");
    Run("expect-no UI_Popup_Game_Success");
    EXPECT_EQ(GameScene::Inst->GameState(), E_GameState::RUN);
    EXPECT_EQ(UserDataManager::Inst->Upgrade->GetUpgradeLv(THEME, ROWS), 1);
    for (const char* key : {"UserAccount", "UserGoods", "UserUpgrade"})
        EXPECT_FALSE(Platform::Get().GetPreferences().HasKey(key));
}

TEST_F(ToolsTest, TheSimulatorLeavesThePlayerTheButtonsButNotTheField) {
    options.settings.simulatorStage = 20126;
    options.settings.simulatorDetermineSpeed = -1000;  // One move, then minutes of thought.
    Start("SimulatorScene");
    Run("wait 15 \n tap Pause \n await UI_Popup_Game_Pause \n tap UI_Popup_Game_Pause/Close \n wait 1");
    // A fatal check, since a tap in a paused game might make no unit either and the 0 below would
    // prove nothing.
    ASSERT_EQ(GameScene::Inst->GameState(), E_GameState::RUN);

    const auto unitsMadeByATap = [&] {
        // Units in state None are left out, so that the difference is what the tap put into play.
        const auto count = [] {
            return std::ranges::count_if(World::FindAll<MergeUnit>(), [](const MergeUnit* unit) {
                return unit->UnitState() != MergeUnit::E_UnitState::None;
            });
        };
        const auto before = count();
        game->Tap(Target::PointOf("80,1085"));  // The food spawner.
        game->Wait(1);
        return count() - before;
    };
    EXPECT_EQ(unitsMadeByATap(), 0);
    // Space takes the simulator out of control, and the very same tap now makes a unit.
    Run("key Space \n wait 0.1");
    EXPECT_EQ(unitsMadeByATap(), 1);
}

TEST_F(ToolsTest, SwitchingTheSimulatorOffInMidDragLetsGoOfTheUnit) {
    options.settings.simulatorStage = 20126;
    Start("SimulatorScene");
    // The simulator drags in the user's name: no input is sent before Space, so a unit in this
    // state is held by it.
    const auto isHolding = [] {
        return std::ranges::any_of(World::FindAll<MergeUnit>(), [](const MergeUnit* unit) {
            return unit->UnitState() == MergeUnit::E_UnitState::Holding_User;
        });
    };
    game->Await(isHolding, "a drag", 60);
    Run("key Space \n wait 1");
    EXPECT_FALSE(isHolding());
}

}  // namespace
