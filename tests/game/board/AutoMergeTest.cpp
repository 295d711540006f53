/*
 * Runs the timed auto-merge on a season board laid out as text and checks what it leaves of the
 * units, also when a drag, pause, kill or reset cuts into it. The fixture's callbacks record the
 * seconds left and the number of completions. The last test mixes random events and compares the
 * food on the board with a running sum, which merges and splits must not change.
 */
#include <random>

#include "data/tables/StageRecords.h"
#include "game/stage/GameScene.h"
#include "tests/game/board/BoardTest.h"

namespace {

class AutoMergeTest : public BoardTest {
protected:
    AutoMergeTest() { StartStage(SEASON_STAGE); }

    void RunFor(float seconds) {
        Board().AutoMerge.RunAutoMerge(seconds, [this](float left) { secondsLeft = left; }, [this] { ++completions; });
    }

    // In food of level 1. Coins turn up by themselves.
    static int WorthOf(const MergeUnit* unit) {
        // Each level doubles the worth: level 1 gives 2 / 2 = 1 and level 3 gives 8 / 2 = 4. A
        // food spawner has level 0, and 1 / 2 rounds down to 0.
        return unit->MergeData()->Type == E_MergeType::Food ? (1 << unit->MergeData()->Level) / 2 : 0;
    }

    static int Worth() {
        int worth = 0;
        Board().IterateMergeBoard([&](MergeUnit* unit) {
            worth += WorthOf(unit);
            return false;
        });
        return worth;
    }

    float secondsLeft = 0;
    int completions = 0;
};

TEST_F(AutoMergeTest, MergesPairAfterPairUntilItsTimeIsUp) {
    Lay("11.11");
    RunFor(5);
    EXPECT_EQ(secondsLeft, 5);
    game->Wait(4);
    // Four units of level 1 become two of level 2 and then one of level 3, worth 4 before and
    // after.
    EXPECT_EQ(Picture(), "....3");
    EXPECT_NEAR(secondsLeft, 1, 0.1f);
    game->Wait(1.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Board().AutoMerge.IsRunning());
}

TEST_F(AutoMergeTest, ASlideHoldsWithTheStageAndIsUndoneWhenTimeRunsOut) {
    Lay("1.....1");
    RunFor(1);
    game->Wait(0.5f);
    GameScene::Inst->SetGameState(E_GameState::PAUSE);
    const Vec2 heldAt = Board().GetUnit(0, 0)->GetMovePos();
    game->Wait(3);
    EXPECT_EQ(Board().GetUnit(0, 0)->GetMovePos(), heldAt);
    EXPECT_EQ(completions, 0);

    GameScene::Inst->SetGameState(E_GameState::RUN);
    // With half a second used before the pause, the 0.6 seconds waited here run past the
    // one-second limit, so the unfinished slide is undone.
    ExpectSettled();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Picture(), "1.....1");
}

TEST_F(AutoMergeTest, NeitherItNorThePlayerTakesTheOthersUnits) {
    Lay("1.....1");
    game->Press(At(0));
    game->MoveTo(At(0, 2));
    RunFor(20);
    game->Wait(2);
    EXPECT_EQ(Picture(), "1.....1");
    game->Release();

    for (const int x : {0, 6}) {
        // The run of 20 seconds from before is still going and would take the new units as soon as
        // they are laid.
        Board().AutoMerge.StopAutoMerge();
        Lay("1.....1//1");
        game->Press(At(0, 2));
        game->MoveTo(At(1, 2));
        RunFor(20);
        // The held unit hovers over one end of the slide, first its start and then its target, and
        // must not be merged with either.
        game->MoveTo(At(x));
        game->Wait(0.8f);
        game->Release();
        EXPECT_EQ(Picture(), "1.....1//1") << "over column " << x;
        game->Wait(1);
        EXPECT_EQ(Picture(), "......2//1");
    }
    ExpectSettled();
}

TEST_F(AutoMergeTest, ASlideWhoseTargetLeavesGoesHomeAndSparesTheTargetsSuccessor) {
    Lay("1.....1");
    RunFor(20);
    game->Wait(0.5f);
    Board().GetUnit(6, 0)->Kill();
    Board().PutSpawnerUnit(6, 0, E_MergeType::Food);
    ExpectSettled();
    EXPECT_EQ(Picture(), "1.....F");
}

TEST_F(AutoMergeTest, AResetEndsTheRunWithoutCompletingIt) {
    Lay("1.....1");
    RunFor(2);
    game->Wait(0.5f);
    Board().OnReset();
    Lay("11");
    game->Wait(3);
    EXPECT_EQ(Picture(), "11");
    EXPECT_EQ(completions, 0);
}

TEST_F(AutoMergeTest, TheSeasonKeepsTheBoardWhenLeftInTheMiddleOfAMerge) {
    Lay("F11.2");
    game->Drag(At(0), At(0, 1));
    RunFor(20);
    game->Await([] { return Picture() == "..2.2/F"; }, "the first merge");
    EnterStage(SEASON_STAGE);
    EXPECT_EQ(Picture(), "..2.2/F");
    ExpectSettled();
}

// Gestures are left half done on purpose, so that everything happens in the middle of everything else.
TEST_F(AutoMergeTest, NoOrderOfEventsLosesOrDoublesAUnit) {
    // A fixed seed gives the same numbers on each run, so a failing step can be repeated.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto someCell = [&] { return At(below(7), below(3)); };
    Lay("F111223/1221311/2112");
    int worth = Worth();
    bool isPressed = false;

    for (int step = 0; step < 1500; ++step) {
        const int kind = below(20);
        if (kind < 11) {
            if (!std::exchange(isPressed, true)) game->Press(someCell() + Vec2{20, 0});
            game->Step(below(3) * 5);
            game->MoveTo(someCell(), 0.05f * below(3));
            if (below(3) != 0 && std::exchange(isPressed, false)) game->Release();
        } else if (kind < 15) {
            Board().AddUnitFromSpawner(E_MergeType::Food, {});
            // A new unit adds 1 at most; a coin or a full board adds nothing.
            ASSERT_LE(Worth() - worth, 1);
            worth = Worth();
        } else if (MergeUnit* unit = Board().GetUnit(below(7), below(3)); kind == 15 && unit) {
            // The worth is taken off while the unit can still be read.
            worth -= WorthOf(unit);
            unit->Kill();
        } else if (kind == 16) {
            // A split keeps the sum: a 2 becomes two 1s. The cell may be empty, so the unit can be
            // null here.
            Board().TryLevelChange(unit, -1);
        } else if (kind == 17) {
            RunFor(below(4));
        } else if (kind == 18) {
            GameScene::Inst->SetGameState(E_GameState::PAUSE);
            game->Step(below(10));
            GameScene::Inst->SetGameState(E_GameState::RUN);
        }
        game->Step(below(6) == 0 ? 45 : below(6));
        ASSERT_EQ(Worth(), worth) << "step " << step;

        if (step % 50 == 49) {
            if (std::exchange(isPressed, false)) game->Release();
            // The finger and the run are both stopped first, since either could keep a unit away
            // from its cell.
            Board().AutoMerge.StopAutoMerge();
            ExpectSettled();
        }
    }
}

}  // namespace
