/*
 * Tests how TutorialManager loads, shows, advances and ends lessons, using small tables in place
 * of the shipped ones. Begin starts the game, writes the rows, gives every step type a handler
 * that records it in acts, and starts the lesson at "Here". The tests then send touches and
 * WaitTutorial signals, and compare acts and LoadedStep with what should have happened. A test
 * that needs targets registers them after Begin.
 */
#include "game/stage/tutorial/TutorialManager.h"

#include "data/tables/Records.h"
#include "engine/scene/Screen.h"
#include "tests/playtest/Target.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestTables.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"

namespace {

using enum E_TutorialType;

// Small lessons in a scene without screens, whose actions only count.
class TutorialManagerTest : public GameTest {
protected:
    // The handlers capture this object and write to acts. Members of this class are destroyed
    // before those of the base, so the game is ended here, while acts and tables still exist.
    ~TutorialManagerTest() override { game.reset(); }

    // Each step is "Type,IsArrow". Another lesson follows at a later stage unless this is to be the last.
    void Begin(const std::vector<std::string>& steps, bool isLastLesson = false) {
        Start();
        std::string rows = "Index,Group,Step,Description,Location,SkipChk,Type,IsArrow\n";
        // The second step "Chat,0" becomes the row 2,1,2,40011,,1,Chat,0. Only the first step has
        // a location, the one that StartTutorial is given below.
        for (size_t i = 1; i <= steps.size(); ++i)
            rows += fmt::format("{0},1,{0},40011,{1},1,{2}\n", i, i == 1 ? "Here" : "", steps[i - 1]);
        std::string controls = "Index,Contents,StageType,TutorialGroup,Stage\n1,None,Main,1,0\n";
        // The second lesson waits at stage 1, so finishing the first clears its group but not the
        // whole tutorial.
        if (!isLastLesson) {
            rows += "99,2,1,40011,Here,1,Chat,0\n";
            controls += "2,Upgrade,Main,2,1\n";
        }
        // The tables are swapped in after the game has started and before the set-up below, so
        // that the set-up works from these rows.
        tables.reset(new TestTables(TestTables::Baked({{"Tutorial", rows}, {"TutorialCtrl", controls}})));

        for (const E_TutorialType type : EnumValues<E_TutorialType>())
            Tutorial().TutorialEvents[type] = [this, type] { acts.push_back(type); };
        SetUpAsForANewScene();
        Tutorial().StartTutorial("Here");
    }

    void SetUpAsForANewScene() {
        const Task<> setUp = Tutorial().InitializeAsync();
        game->Await([&] { return setUp.IsDone(); }, "the set-up");
    }

    static TutorialManager& Tutorial() { return *TutorialManager::Inst; }
    static UserData_Account& Account() { return *UserDataManager::Inst->Account; }
    // Steps count from 1, so 0 can stand for no lesson in progress.
    static int LoadedStep() { return Tutorial().IsProgressTutorial() ? Tutorial().TutorialData()->Step : 0; }

    // The node keeps its default position, and the tests reach it with touches at the middle of
    // the screen, around 375,667.
    static void PointAtCentre(E_TutorialType type) {
        Node* target = Node::Create("Target");
        target->SetSize({3, 2});
        Tutorial().AddTutorialTrans(type, target);
    }

    std::unique_ptr<TestTables> tables;
    std::vector<E_TutorialType> acts;
};

TEST_F(TutorialManagerTest, AStepIsActedOnOnceWhateverTouchesAndSignalsCome) {
    Begin({"DragMerge,1", "SelectCreate,1", "Chat,0"});
    PointAtCentre(DragMerge);
    PointAtCentre(SelectCreate);
    // A second set-up must neither lose the targets nor load the steps twice: the list still holds
    // 3 and not 6.
    SetUpAsForANewScene();
    EXPECT_EQ(Tutorial().GetGroupTutorialList().size(), 3u);

    // This drag starts outside the hole and ends inside it, so it must not count.
    Run("await Finger \n drag 20,20 375,667 \n wait 0.1");
    EXPECT_TRUE(acts.empty()) << "a drag must begin in the hole";

    Run("drag 340,667 410,667");
    // Every frame signals the manager, and the first 20 also tap the centre. The finished step
    // must not act again, and the flood must not push the lesson beyond step 2.
    for (int frame = 0; frame < 100; ++frame) {
        Tutorial().WaitTutorial(0);
        if (frame < 20) game->Tap(Screen::Size() / 2);
        game->Step();
    }
    EXPECT_EQ(acts, std::vector{DragMerge});
    EXPECT_EQ(LoadedStep(), 2);

    // The tap at 20,20 misses the hole, the next one acts, and the repeated one must be ignored.
    Run("expect Finger \n tap 20,20 \n tap 375,667 \n tap 375,667 \n wait 2");
    EXPECT_EQ(acts, (std::vector{DragMerge, SelectCreate}));
    Run("expect-no Chat");
    // The chat stays hidden until this signal, however long the test waits.
    Tutorial().WaitTutorial(0);
    Run("await Chat");
}

TEST_F(TutorialManagerTest, AStepWithoutATargetHasNoHoleAndTakesATapAnywhere) {
    Begin({"SelectUpgradeButton,1", "SelectReceipeButton,1"});
    PointAtCentre(SelectUpgradeButton);
    // Only the first step was given a target. The second asks for an arrow but has nothing to
    // point at, so a tap in the far corner completes it.
    Run("follow-tutorial 1 \n expect-no Hole \n expect-no Finger \n tap 20,20 \n expect-no UI_Common_Tutorial");
    EXPECT_EQ(acts, (std::vector{SelectUpgradeButton, SelectReceipeButton}));
    EXPECT_TRUE(Account().IsClearTutorialGroup(1));
    EXPECT_FALSE(Account().IsClearTutorial());
}

TEST_F(TutorialManagerTest, AServingStepPassesByItselfButItsTimerDoesNotOutliveIt) {
    Begin({"SelectCook,0", "SelectCook,0", "SelectUpgradeButton,0"});
    // The step is still loaded after 5.5 seconds and gone after 6.5, so its timer runs out in
    // between.
    Run("wait 5.5");
    EXPECT_EQ(LoadedStep(), 1);
    Run("wait 1");
    EXPECT_EQ(LoadedStep(), 2);

    Tutorial().WaitTutorial(0);
    Run("await HoleButton");
    // The second step is answered by hand before its timer ends. Ten seconds outlast that timer,
    // and a third entry in acts would show that it still fired.
    Tutorial().OnClickTutorial(Tutorial().TutorialData());
    Tutorial().WaitTutorial(0);
    Run("wait 10");
    EXPECT_EQ(acts, (std::vector{SelectCook, SelectCook}));
}

TEST_F(TutorialManagerTest, TheLastLessonEndsTheTutorialUntilTheAccountIsReplaced) {
    Begin({"Chat,0"}, true);
    Run("follow-tutorial");
    EXPECT_TRUE(Account().IsClearTutorial());
    // A new scene must not bring a finished tutorial back.
    SetUpAsForANewScene();
    Tutorial().StartTutorial("Here");
    Run("wait 1 \n expect-no UI_Common_Tutorial");

    UserDataManager::Inst->DeleteLocalData();
    // Deleting the data is not enough by itself: the manager is told of the change, and a new
    // set-up loads the lesson again.
    Tutorial().OnUserDataReplaced();
    EXPECT_FALSE(Tutorial().IsTutoFinish());
    SetUpAsForANewScene();
    Tutorial().StartTutorial("Here");
    Run("await Chat");
}

}  // namespace
