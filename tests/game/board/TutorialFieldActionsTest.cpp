/*
 * Plays single tutorial lessons in the real game and checks what each leaves on the board and in
 * the cooking machines. The account is first marked as having finished the earlier lessons, then
 * the stage is entered and the lesson followed step by step. A test can stop at a given kind of
 * step to look at the state in the middle.
 */
#include "data/tables/Records.h"
#include "game/board/GameField.h"
#include "game/board/GameUtil.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "tests/game/board/BoardTest.h"
#include "tests/playtest/StagePlayer.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"

namespace {

// The shipped lessons, each entered with the earlier ones done.
class TutorialFieldActionsTest : public BoardTest {
protected:
    void EnterLesson(int group, int stageIndex) {
        // The plain start is used because StartStage would skip the tutorials. The account can be
        // changed only once the game is up, and must be before the stage is entered.
        Start();
        for (int earlier = 1; earlier < group; ++earlier) {
            UserDataManager::Inst->Account->UpdateTutorialIndex(earlier, 1, true);
        }
        StagePlayer(*game).Enter(stageIndex);
        game->Await([] { return TutorialManager::Inst->IsProgressTutorial(); }, "the lesson");
    }

    void FollowUntil(E_TutorialType type) {
        // The current step is asked for anew each time, as following one moves the lesson on. It
        // is null once the lesson has ended, so a type that never comes ends the loop and fails
        // the assertion below.
        const auto step = [] { return TutorialManager::Inst->TutorialData(); };
        while (step() && step()->Type != type) StagePlayer(*game).FollowTutorial(1);
        ASSERT_TRUE(step());
    }

    static E_CookLevel LevelOn(E_MergeType type) {
        // Slot 0 is the first machine of its type.
        const int first = GameUtil::MakeCookMachineIdentifier(type, 0);
        return GameScene::Inst->Field->Cook()->GetTargetMachine(first)->Cook_GetLevel();
    }
};

TEST_F(TutorialFieldActionsTest, TheBurnLessonBurnsADishAndThrowsItAway) {
    EnterLesson(6, 20106);
    FollowUntil(E_TutorialType::SelectBurn);
    EXPECT_EQ(LevelOn(E_MergeType::Food), E_CookLevel::Burn);
    EXPECT_EQ(Picture(), "F.....D");
    StagePlayer(*game).FollowTutorial();
    // An empty machine shows that the burnt dish is gone.
    EXPECT_EQ(LevelOn(E_MergeType::Food), E_CookLevel::None);
}

TEST_F(TutorialFieldActionsTest, TheComboLessonFillsBothMachinesAndServesTheDish) {
    EnterLesson(7, 20107);
    FollowUntil(E_TutorialType::SelectCook);
    EXPECT_EQ(LevelOn(E_MergeType::Food), E_CookLevel::Cook);
    // The drink machine need only be in use; how far its dish has come is left open.
    EXPECT_NE(LevelOn(E_MergeType::Drink), E_CookLevel::None);
    EXPECT_EQ(Picture(), "F.....D");
    StagePlayer(*game).FollowTutorial();
    EXPECT_EQ(LevelOn(E_MergeType::Food), E_CookLevel::None);
}

TEST_F(TutorialFieldActionsTest, TheMergeStepLessonRaisesTheUnit) {
    EnterLesson(13, 20112);
    StagePlayer(*game).FollowTutorial();
    EXPECT_EQ(Picture(), "F2....D");
}

}  // namespace
