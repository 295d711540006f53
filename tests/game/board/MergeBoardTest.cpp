/*
 * Plays on the merge board of a running stage by taps and drags and by direct calls, and compares
 * the board's picture before and after. It covers spawning, dropping, merging by hovering, level
 * changes, hints and the searches that the tutorial uses. Most tests end by waiting until the
 * units rest in their cells, which also catches a move that left the picture right but a unit
 * astray.
 */
#include "app/Util.h"
#include "data/tables/StageRecords.h"
#include "engine/scene/Camera.h"
#include "game/board/GameField.h"
#include "game/board/GameFieldInput.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "tests/game/board/BoardTest.h"

namespace {

class MergeBoardTest : public BoardTest {
protected:
    MergeBoardTest() { StartStage(); }

    void ExpectToast(int stringIndex) {
        game->Wait(0.2f);
        Run("expect UI_Common_ToastMessage " + Util::GetDes(stringIndex));
    }
};

TEST_F(MergeBoardTest, SpawnersFillTheBoardFromTheBottomLeft) {
    EXPECT_EQ(Picture(), "F.....D");
    game->Tap(At(0));
    game->Tap(At(6));
    game->Tap(At(0));
    EXPECT_EQ(Picture(), "F1a1..D");
    ExpectSettled();

    // Five of the 21 cells are taken, so 16 taps fill the board and the 17th is refused with the
    // toast.
    for (int tap = 0; tap < 17; ++tap) game->Tap(At(0));
    EXPECT_EQ(Picture(), "F1a111D/1111111/1111111");
    ExpectToast(3000);
    ExpectSettled();
}

TEST_F(MergeBoardTest, ADropMergesMovesSwapsOrReturns) {
    const struct {
        const char* before;
        Vec2Int from, to;
        const char* after;
    } cases[] = {
        {"1.1", {0, 0}, {2, 0}, "..2"}, {"1", {0, 0}, {1, 1}, "/.1"}, {"12", {0, 0}, {1, 0}, "21"},
        {"1a", {0, 0}, {1, 0}, "a1"},   {"1F", {0, 0}, {1, 0}, "F1"}, {"FF", {0, 0}, {1, 0}, "FF"},
        {"F", {0, 0}, {3, 0}, "...F"},  {"1", {0, 0}, {2, -1}, "1"},  {"66", {0, 0}, {1, 0}, "66"},
    };
    // Equal units merge on the target cell, unequal ones swap, and a drop outside the grid
    // returns. Spawners move and swap but do not merge.
    for (const auto& [before, from, to, after] : cases) {
        Lay(before);
        game->Drag(At(from.x, from.y), At(to.x, to.y));
        EXPECT_EQ(Picture(), after) << before;
        ExpectSettled();
    }
    // The toast comes from the last case, two units of the top level, so that case has to stay
    // last.
    ExpectToast(3001);
}

TEST_F(MergeBoardTest, HoveringMergesIntoTheUnitInHand) {
    Lay("1.1.2");
    game->Press(At(0));
    game->MoveTo(At(2));
    game->Wait(0.5f);
    EXPECT_EQ(Picture(), "1.1.2");
    // The held unit's own cell is lit along with its partner's.
    EXPECT_EQ(LitCells(), "0,0 2,0");
    game->Wait(0.4f);
    // The result stays in the cell that the held unit came from until it is dropped. As a 2 it now
    // pairs with the 2 in column 4.
    EXPECT_EQ(Picture(), "2...2");
    EXPECT_EQ(LitCells(), "0,0 4,0");

    // Once attached, the unit is under the pointer in the very frame that it moves.
    game->MoveTo(At(4), 0);
    EXPECT_LT(Distance(Camera::WorldToScreenPoint(Board().GetUnit(0, 0)->GetMovePos()), At(4)), 0.5f);
    game->Wait(0.8f);
    game->MoveTo(At(5));
    game->Release();
    EXPECT_EQ(Picture(), ".....3");
    ExpectSettled();
}

TEST_F(MergeBoardTest, AMergeIntoAUnitInMidJumpStillLandsOnItsCell) {
    Lay("F1.....//..1");
    Board().AddUnitFromSpawner(E_MergeType::Food, Board().GetCenterPos(2) + Vec2{4, 0});
    // The first unit receives the merge and the second flies into it. The receiver already owns
    // cell (2, 0) while it is still jumping there.
    ASSERT_TRUE(Board().TryMerge(Board().GetUnit(2, 0), Board().GetUnit(1, 0)));
    ExpectSettled();
}

TEST_F(MergeBoardTest, AUnitThatIsFlyingIntoAMergeCannotMergeAgain) {
    Lay("111");
    MergeUnit* flying = Board().GetUnit(1, 0);
    ASSERT_TRUE(Board().TryMerge(Board().GetUnit(0, 0), flying));
    // Tried both as the one that flies and as the one that receives.
    EXPECT_FALSE(Board().TryMerge(Board().GetUnit(2, 0), flying));
    EXPECT_FALSE(Board().TryMerge(flying, Board().GetUnit(2, 0)));

    // Cutting the merge short finishes it.
    Board().AddMergeLine(2);
    EXPECT_FALSE(flying->IsActiveSelf());
    EXPECT_EQ(Picture(), "2.1");
    ExpectSettled();
}

TEST_F(MergeBoardTest, NewUnitsNeedAnEmptyCellOfTheGrid) {
    Lay("1");
    // One taken cell, then one step beyond the right, the top and the left edge.
    for (const Vec2Int cell : {Vec2Int{0, 0}, {7, 0}, {0, 3}, {-1, 0}}) {
        Board().PutSpawnerUnit(cell.x, cell.y, E_MergeType::Food);
    }
    EXPECT_EQ(Picture(), "1");
    ExpectSettled();
}

TEST_F(MergeBoardTest, ALevelChangeKeepsTheUnitsWorthOrIsRefused) {
    // A toast of 0 marks a change that succeeds. Going down two levels turns a 4 into four 2s,
    // worth 8 both ways, so three more cells must be empty. The last board has only two, and must
    // then stay as it was. In "4a/.a" the second half goes to (0, 1), beside the unit, although
    // (2, 0) is empty too.
    const struct {
        const char* before;
        int change;
        const char* after;
        int toast;
    } cases[] = {
        {"4", 1, "5", 0},
        {"5", 1, "5", 3011},
        {"1", -1, "1", 3013},
        {"4a/.a", -1, "3a/3a", 0},
        {"4a.aaaa/.aaaaa./aaaaaaa", -2, "2a2aaaa/2aaaaa2/aaaaaaa", 0},
        {"4a.aaaa/.aaaaaa/aaaaaaa", -2, "4a.aaaa/.aaaaaa/aaaaaaa", 3012},
    };
    for (const auto& [before, change, after, toast] : cases) {
        Lay(before);
        EXPECT_EQ(Board().TryLevelChange(Board().GetUnit(0, 0), change), toast == 0) << before;
        EXPECT_EQ(Picture(), after);
        if (toast) ExpectToast(toast);
        ExpectSettled();
    }
}

TEST_F(MergeBoardTest, LeavingTheRunningStateEndsADragAndForgetsAPress) {
    Lay("1F");
    game->Press(At(0));
    game->MoveTo(At(3, 1));
    GameScene::Inst->SetGameState(E_GameState::PAUSE);
    ExpectSettled();
    GameScene::Inst->SetGameState(E_GameState::RUN);
    // The pause has already sent the unit home, so this release must not drop it at (3, 1).
    game->Release();
    EXPECT_EQ(Picture(), "1F");

    game->Press(At(0));
    GameScene::Inst->SetGameState(E_GameState::PAUSE);
    // The release falls into the pause. If the press were remembered, the tap on the spawner below
    // would not count as a new one.
    game->Release();
    GameScene::Inst->SetGameState(E_GameState::RUN);
    game->Tap(At(1));
    EXPECT_EQ(Picture(), "1F1");
}

TEST_F(MergeBoardTest, TheHintWaitsForCalmAndTheGuideRemembersItsPair) {
    // Food comes before drinks and the top level is never hinted.
    Lay("66dd/5..5/...5");
    const auto& hint = Board().Effect_MergeInduce.RunningCombi();
    game->Wait(1.5f);
    // A unit that moves starts the calm over: three seconds after the board was laid there is
    // still no hint, but 2.5 seconds after this move there is.
    Board().GetUnit(0, 0)->Tween_Return();
    game->Wait(1.5f);
    EXPECT_FALSE(hint);
    game->Wait(1);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->Contains(0, 1) && hint->Contains(3, 1));

    game->Press(At(3, 1));
    game->MoveTo(At(5, 1));
    EXPECT_FALSE(hint);
    // The 5 at (3, 2) would fit as well, but the guide keeps to the partner from the hint.
    EXPECT_EQ(LitCells(), "0,1 3,1");
}

TEST_F(MergeBoardTest, APairThatAnOrderWaitsForOutranksAnEarlierOne) {
    char wanted = 0, unwanted = 0;
    const auto findLevels = [&] {
        for (int level = 1; level <= 5; ++level) {
            // Merging two units gives the next level, so a level is wanted if an order holds the
            // level above it. With only level 3 ordered, wanted is '2' and unwanted ends as '5',
            // and the board becomes "5522".
            const int result = GameScene::Inst->Data->GetUnitData(E_MergeType::Food, level + 1)->Index;
            (GameScene::Inst->Field->Sell()->IsOrderIncludeUnit(result) ? wanted : unwanted) = '0' + level;
        }
        return wanted != 0;
    };
    game->Await(findLevels, "an order for merged food", 200);

    Lay(std::string(2, unwanted) + std::string(2, wanted));
    const auto pair = Board().Func_SearhMergable.TryGetMergableWithPriority();
    ASSERT_TRUE(pair);
    EXPECT_TRUE(pair->Contains(2, 0) && pair->Contains(3, 0));
}

TEST_F(MergeBoardTest, TheTutorialsDragMergesWhereAnEarlierDragEnded) {
    Lay("aa");
    // The second round starts from the unit that the first one made, with a new partner of its
    // level: "aa" gives "b", then "bb" gives "c".
    for (const char* expected : {"b", "c"}) {
        Board().HoverOver(Board().GetUnit(0, 0), Board().GetUnit(1, 0));
        game->Wait(0.8f);
        EXPECT_EQ(Picture(), expected);
        Board().PutNewUnit(Board().GetUnit(0, 0)->MergeData(), 1, 0, E_CookLevel::Merge);
    }
}

TEST_F(MergeBoardTest, TheTutorialsTargetSearchWaitsBrieflyAndLeavesNothingBehind) {
    std::vector<bool> found;
    const auto search = [&] {
        GameFieldInput& input = *GameScene::Inst->Input();
        input.StartCoroutine(input.GetTutorialAreaAsync(
            MergeUnit::E_UnitType::Unit, E_MergeType::Drink, E_TutorialType::DragMerge,
            [&](Node* target) { found.push_back(target); }, 0.2f));
    };
    search();
    // The opening board has no pair of drinks, so the search runs out of its 0.2 seconds and
    // reports null, stored as false.
    game->Wait(0.3f);
    search();
    game->Step(2);
    // The pair appears while the second search is still waiting, which must then find it.
    Lay("aa");
    game->Step(2);
    EXPECT_EQ(found, (std::vector{false, true}));
    EXPECT_FALSE(Board().GetNode()->Find("TemporaryTransform"));
}

}  // namespace
