/*
 * Plays the tutorial as a new player would and checks which lessons appear, at which stage and how
 * often. PlayUntil repeats MakeAMove until its condition holds, and MakeAMove answers whatever the
 * game shows: a lesson first, then a running stage, then a popup, then the lobby. Each lesson met
 * is logged in lessons, which the tests compare with the tables. Some tests destroy the game and
 * start it again to see what progress survives.
 */
#include "data/TableManager.h"
#include "engine/scene/World.h"
#include "game/board/MergeUnit.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "tests/playtest/StagePlayer.h"
#include "tests/playtest/Target.h"
#include "tests/support/GameTest.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"

namespace {

// A new player, from a fresh install, with the shipped tables and nothing but the pointer.
class TutorialJourneyTest : public GameTest {
protected:
    void SetUp() override { Start("MainScene"); }

    static UserData_Account& Account() { return *UserDataManager::Inst->Account; }

    // The condition is tested before each move, so one that already holds costs no move. The cap
    // turns a screen that nobody can leave into a failure that names the level.
    void PlayUntil(const std::function<bool()>& isDone) {
        for (int moves = 0; !isDone(); ++moves) {
            if (moves == 5000) throw PlaytestFailure(fmt::format("stuck at level {}", Account().CurrentLevel()));
            MakeAMove();
        }
    }

    void MakeAMove() {
        if (const Table_Tutorial_Data* step = TutorialManager::Inst->TutorialData()) {
            // FollowTutorial without a count plays a lesson to its end, so the next lesson met
            // must be at its first step. The lesson is logged beforehand, while its data is still
            // loaded.
            EXPECT_EQ(step->Step, 1);
            lessons.emplace_back(Account().CurrentLevel(), step->Group);
            return StagePlayer(*game).FollowTutorial();
        }
        // A short turn of play, so that PlayUntil can test its condition in between.
        if (GameScene::Inst && GameScene::Inst->GameState() == E_GameState::RUN)
            return static_cast<void>(StagePlayer(*game).Play(0.2f, 1));

        // The plain Close comes last. Tried earlier, it could dismiss a popup whose own button
        // leads onward.
        for (const char* button :
             {"UI_Popup_Game_Success/Claim", "UI_Popup_Game_Fail/Retry", "UI_Popup_Game_Enter/Play", "Close"}) {
            for (const Node* node : Target::FindAll(button)) {
                if (TryTap(node)) return;
            }
        }
        const auto& targets = TutorialManager::Inst->TutorialTrans();
        if (const auto play = targets.find(E_TutorialType::SelectMainButton); play != targets.end())
            TryTap(play->second);
        // Time passes even when nothing could be tapped, so the next move finds the game further
        // on.
        game->Wait(0.3f);
    }

    // A missing, hidden or covered node is no error: false lets the caller try its next candidate.
    bool TryTap(const Node* node) {
        if (!node || !node->IsActiveInTree() || !Target::IsReachable(*node)) return false;
        game->Tap(Target::CenterOf(*node));
        game->Wait(0.3f);
        return true;
    }

    // The stage number and the group of each lesson played.
    std::vector<std::pair<int, int>> lessons;
};

class WholeTutorialTest : public TutorialJourneyTest, public testing::WithParamInterface<int> {};

TEST_P(WholeTutorialTest, EveryLessonPlaysOnceAtItsStageAndThenTheOverlayIsGone) {
    // The whole tutorial is played once at 30 and once at 60 frames per second, as its steps must
    // not depend on the length of a frame.
    game->SetFrameRate(static_cast<float>(GetParam()));
    PlayUntil([] { return Account().IsClearTutorial(); });

    std::vector<std::pair<int, int>> expected;
    for (const Table_TutorialCtrl_Data& control : TableManager::TutorialCtrl->Rows()) {
        // Rows with the stage type None are left out, as no lesson is expected for them.
        if (control.StageType != E_GameType::None) expected.emplace_back(control.Stage, control.TutorialGroup);
    }
    // Within a stage the lobby's lesson comes before the stage's own.
    std::ranges::sort(expected);
    // Sorting sets the order of play aside but keeps repeats: a lesson played twice stands here
    // twice and breaks the equality.
    std::ranges::sort(lessons);
    EXPECT_EQ(lessons, expected);

    StagePlayer(*game).Enter(Account().GetCurrentStageData()->Index);
    Run("wait 5 \n expect-no UI_Common_Tutorial");
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, WholeTutorialTest, testing::Values(30, 60),
                         testing::PrintToStringParamName());

TEST_F(TutorialJourneyTest, TheFirstStageHasNoWayOutAndAnInterruptedLessonStartsAgain) {
    Run("follow-tutorial 3 \n expect-no UI_Base_Game/Pause \n expect-no UI_Base_Game/Menu \n expect-no "
        "UI_Base_Game/Boost1");
    // Three steps are done, so the fourth is loaded but not yet played.
    EXPECT_EQ(TutorialManager::Inst->TutorialData()->Step, 4);

    // The old game must be gone before the new one starts. The lesson was broken off at step 4 and
    // has to begin again at step 1.
    game.reset();
    Start("MainScene");
    Run("follow-tutorial 0");
    EXPECT_EQ(TutorialManager::Inst->TutorialData()->Step, 1);
}

TEST_F(TutorialJourneyTest, TheFoodSpawnerStaysRevealedWhenItsStageIsEnteredAgain) {
    PlayUntil([&] { return lessons.size() == 2; });
    // Enters the same stage again after its lesson has been played.
    StagePlayer(*game).Enter(GameScene::Inst->GetStageIndex());
    EXPECT_EQ(World::FindAll<MergeUnit>().size(), 2u) << "both spawners are shown";
    PlayUntil([] { return Account().CurrentLevel() == 2; });
    // A replayed lesson would have been logged as a third entry.
    EXPECT_EQ(lessons.size(), 2u);
}

TEST_F(TutorialJourneyTest, AStepOfTheFunnelIsReportedOnceThoughItIsPlayedAgain) {
    // The test repeats things twice: the first lesson is broken off after three steps and begun
    // again, and later the stage is entered anew. Each event must still be counted once over both
    // games.
    Run("follow-tutorial 3");
    game.reset();
    Start("MainScene");
    PlayUntil([&] { return lessons.size() == 2; });
    StagePlayer(*game).Enter(GameScene::Inst->GetStageIndex());
    PlayUntil([] { return Account().CurrentLevel() == 2; });
    for (const char* event : {"m_tutorial_new_start", "m_tutorial_new_level0_enter", "m_tutorial_new_level0_end",
                              "m_tutorial_new_level1_enter", "m_tutorial_money1_end", "m_201_1_stage_clear"})
        Run(fmt::format("expect-events 1 {}", event));
}

}  // namespace
