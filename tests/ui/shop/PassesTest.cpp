/*
 * Plays the monthly, theme and season passes in the real lobby and the season game. Tests first
 * load a player at a level, then add points with give commands or through the user data, open a
 * pass and claim its steps. Results are read from the gauge, the step marks and the player's
 * goods, mostly as a difference from what was held before. The season tests also reach into the
 * merge board, where unit rewards go.
 */
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/canvas/Slider.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/board/MergeUnit.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "tests/ui/lobby/LobbyTest.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
namespace {

class PassesTest : public LobbyTest {
protected:
    static int Held(E_Item kind) { return User().Goods->GetGoods(kind); }
    // Needs the game scene, so a season or stage has to be entered first.
    static MergeBoard& Board() { return *GameScene::Inst->Field->Merge(); }

    void EnterSeason() {
        StartAt(20);
        Run("tap Season\nawait UI_Base_SeasonGame\nwait 4");
    }

    void OpenSeasonPass() { Run("tap Pass\nawait UI_Popup_SeasonPass"); }

    // Shows the popup directly with the theme's control data, so no theme has to be picked in the
    // lobby.
    void OpenThemePass(int theme) {
        UIManager::Inst->ShowPopupUI(
            "UI_Popup_ThemePass", E_UIDir::Main,
            {{"SeasonPassCtrlData", TableUtil::GetSeasonPassCtrlData(theme, E_SeasonCondition::Theme)}});
        Run("await UI_Popup_ThemePass");
    }

    // The point is looked up once, so the second tap lands on the same spot even if the first has
    // changed or removed the button.
    void DoubleTap(std::string_view target) {
        const Vec2 point = Target::PointOf(target);
        game->Tap(point);
        game->Tap(point);
        game->Wait(0.5f);
    }
};

TEST_F(PassesTest, AMonthlyStepPaysOnceWhenReachedAndItsPremiumSideOnlyWithThePass) {
    StartAt(20);
    // Two points reach level 2 with nothing left over: Step[0] and Step[1] can be claimed and
    // Step[2] can't.
    Run("give 46001 2\ntap MonthlyPass\nawait UI_Popup_MonthlyPass\nexpect Progress/Level 2\nexpect Gauge 0/1");
    Run("expect Step[0]/Premium/Lock\nexpect-no Step[0]/Premium/Claim\nexpect Step[1]/Reached\nexpect-no "
        "Step[2]/Reached");
    const int coins = Held(E_Item::Coin);
    DoubleTap("Step[0]/Free/Claim");
    EXPECT_EQ(Held(E_Item::Coin), coins + 40);
    Run("expect Step[0]/Free/Taken\ntap Step[2]/Free/Claim\nexpect-no Step[2]/Free/Taken");

    // The 150 from the premium side comes on top of the 40 from the free side. Owning the pass
    // also puts the heart limit at 8.
    Run("tap Activate\nawait UI_Popup_BuyMonthlyPass\ntap Buy\nwait 1.2\nexpect Owned\ntap Step[1]/Premium/Claim");
    EXPECT_EQ(Held(E_Item::Coin), coins + 40 + 150);
    EXPECT_EQ(User().Goods->MaxCount(E_Item::Heart), 8);
}

TEST_F(PassesTest, TheTrackScrollsToTheStepAfterTheLastClaimed) {
    StartAt(20);
    // Steps are indexed from zero, so after ID 9 the next one to claim is Step[9]. It should stop
    // level with the track, within 2 units.
    User().MonthReward->UpdateMissionID(9);
    Run("tap MonthlyPass\nawait UI_Popup_MonthlyPass\nwait 1.5");
    EXPECT_NEAR(Target::PointOf("Step[9]").y, Target::PointOf("Track/Steps").y, 2);
}

TEST_F(PassesTest, AThemePassGrantsItsPackageOnceAndLeavesOtherThemesLocked) {
    StartAt(20);
    Run("give 46002 2");
    OpenThemePass(201);
    // The claim takes the step's one point off the gauge, from 2/3 to 1/3.
    Run("expect Gauge 2/3\ntap Step[0]/Free/Claim\nexpect Gauge 1/3\ntap Activate\nawait UI_Popup_BuyThemePass");
    const int gems = Held(E_Item::Gem);
    DoubleTap("Buy");
    EXPECT_EQ(Held(E_Item::Gem), gems + 50);
    Run("expect Step[0]/Premium/Claim\ntap UI_Popup_ThemePass/Close\nawait-no UI_Popup_ThemePass");

    // Points and purchase belong to theme 201 alone: 202 starts at 0/1, with its premium side
    // locked and Activate still on offer.
    OpenThemePass(202);
    Run("expect Banner/Picture [Theme/Tile_202]\nexpect Progress/Points [Icon_Common/Icon_Point_202]\nexpect Gauge "
        "0/1");
    Run("expect Step[0]/Premium/Lock\nexpect-no Step[0]/Free/Taken\nexpect Activate");
}

// Points past the last step, or past a step that waits for its claim, read as they are against the step's size, and
// the bar stays full inside its frame.
TEST_F(PassesTest, AGaugeReadsPointsBeyondItsStepAndItsBarStaysFull) {
    const auto expectFull = [] {
        EXPECT_EQ(Target::FindAll("Gauge").at(0)->GetComponent<Slider>()->NormalizedValue(), 1);
    };
    StartAt(20);
    // 65 points reach level 30 and leave 10 against a size of 3. The text shows the 10 as it is,
    // while the slider stops at 1.
    Run("give 46001 65\ntap MonthlyPass\nawait UI_Popup_MonthlyPass\nexpect Progress/Level 30\nexpect Gauge 10/3");
    expectFull();
    Run("tap UI_Popup_MonthlyPass/Close\nawait-no UI_Popup_MonthlyPass\ngive 46002 8");
    OpenThemePass(201);
    Run("expect Gauge 8/4");
    expectFull();
    // The two claims take 1 and 3 points, so 8 goes to 7 and then 4. With 52 more the popup reads
    // 56 when it is opened again.
    Run("tap Step[0]/Free/Claim\nexpect Gauge 7/4\ntap Step[1]/Free/Claim");
    Run("expect Gauge 4/4\ngive 46002 52\ntap UI_Popup_ThemePass/Close\nawait-no UI_Popup_ThemePass");
    OpenThemePass(201);
    Run("expect Gauge 56/7\ntap UI_Popup_ThemePass/Close\nawait-no UI_Popup_ThemePass");

    Run("tap Season\nawait UI_Base_SeasonGame\nwait 4\ngive 46000 200");
    OpenSeasonPass();
    Run("tap RewardTab\nwait 0.1\nexpect Gauge 200/182");
    expectFull();
}

TEST_F(PassesTest, SeasonMissionsPayPointsAndTheRecipeChainMovesOn) {
    EnterSeason();
    ASSERT_EQ(User().Season->GetMission().size(), 3u) << "play counts before the pass is ever opened";
    const auto first = User().Season->GetMission().begin()->first;
    // Completes one daily mission and the first recipe, but not the mission in row 1, whose claim
    // must therefore pay nothing.
    User().Season->SaveMission(first, 1000);
    User().Season->SaveMission(E_SeasonPassMissionType::CompleteBread, 1);
    OpenSeasonPass();
    Run("expect Gauge 0/2\ntap Daily[1]/Claim");
    DoubleTap("Daily[0]/Claim");
    Run("expect Daily[0]/Done\nexpect Gauge 1/2\nexpect Recipe/Picture [Icon_Unit_Cook/70101]");
    // The recipe pays two points once, from 1 to 3. The chain then shows the next recipe with its
    // count back at 0.
    DoubleTap("Missions/Recipe/Claim");
    Run("expect Gauge 3/5\nexpect Recipe/Picture [Icon_Unit_Cook/70102]\nexpect Recipe/Count 0/2");
}

TEST_F(PassesTest, AUnitRewardWaitsForRoomOnTheBoard) {
    EnterSeason();
    const auto unit = [](int level) { return GameScene::Inst->Data->GetUnitData(E_MergeType::Food, level); };
    // Fills every empty cell with level 1 food. The loop sets last after each placement, so it
    // ends as the cell filled last.
    Vec2Int last;
    for (Vec2Int cell; Board().Func_SearchEmpty.GetEmptyIndexInOrder(cell); last = cell)
        Board().PutNewUnit(unit(1), cell.x, cell.y, E_CookLevel::Merge);
    Run("give 46000 5");
    OpenSeasonPass();
    Run("tap RewardTab\nwait 0.1\ntap Step[1]/Free/Claim\nwait 0.3\nexpect UI_Common_ToastMessage\nexpect-no "
        "Step[1]/Free/Taken");

    // Frees exactly one cell, so the reward can only land there. Entering the stage again then
    // shows that the level 3 unit was kept.
    Board().GetUnit(last.x, last.y)->Kill();
    Run("tap Step[1]/Free/Claim\nexpect Step[1]/Free/Taken\nenter-stage 70101");
    ASSERT_TRUE(Board().GetUnit(last.x, last.y));
    EXPECT_EQ(Board().GetUnit(last.x, last.y)->MergeData(), unit(3));
}

TEST_F(PassesTest, ASeasonOverNewYearKeepsItsPassAndIsSettledFromTheSeasonButton) {
    constexpr int DAY = 86400;
    StartAt(20);
    // Dates are month and day in one number: 701 runs from 301 to 1130, and 702 from 1201 over New
    // Year to 228. The rows are changed in the loaded table itself, so the game sees these terms
    // at once.
    for (const auto [theme, first, last] : {std::array{701, 301, 1130}, {702, 1201, 228}}) {
        auto& row = const_cast<Table_Theme_Data&>(*TableManager::Theme->Find(theme));
        row.TermStart = first;
        row.TermEnd = last;
    }
    // The lobby opens no term over New Year, so the season is entered by its stage.
    Run(fmt::format("away {}\nreach-level 20\nenter-stage 70201\nwait 4\ngive 46000 2", 285 * DAY));
    OpenSeasonPass();
    Run("expect Banner/Timer 70d 11h 59m\ntap Activate\nawait UI_Popup_BuySeasonPass\ntap Buy\nwait 1");

    // 13 days take the timer from 70 days to 57 and the date into the new year. The pass must
    // still be owned, with its energy limit of 150.
    Run(fmt::format("away {}\nenter-stage 70201\nwait 4", 13 * DAY));
    OpenSeasonPass();
    Run("expect Banner/Timer 57d 11h 59m\nexpect Owned");
    EXPECT_EQ(User().Goods->MaxCount(E_Item::Energy), 150);

    // 59 days are more than the 57 and a half left, so the term ends while the pass is open.
    Run(fmt::format("away {}\nwait 11\nexpect Banner/Timer 0d 0h 0m", 59 * DAY));
    Prefs().RemoveKey(DefineUtil::PLAYERPREFS_LAST_GAMESTART_TIME);  // Or the arrival itself would settle it.
    BeginArrival({{"GameType", E_GameType::Season}});
    // The first tap on Season settles the old term, which clears its points and board. Only the
    // second tap enters a season, by now the one of theme 701.
    Run("wait 2\ntap Season\nawait UI_Popup_Season_Reward\nexpect Reward[0] x20\nexpect Reward[1] x60\ntap Claim");
    EXPECT_EQ(User().Season->GetMissionCount(), 0);
    EXPECT_TRUE(User().Season->GetSeasonBoardStatus().empty());
    Run("wait 1\ntap Season\nawait UI_Base_SeasonGame");
    EXPECT_EQ(User().Season->GetCurrentTheme(), 701);
}

TEST_F(PassesTest, TheSeasonPassClosesItselfWithoutASeason) {
    // No season is entered here, so the popup has nothing to show and must be gone within a
    // second.
    Start();
    UIManager::Inst->ShowPopupUI("UI_Popup_SeasonPass", E_UIDir::Main);
    Run("wait 1\nexpect-no UI_Popup_SeasonPass");
}

}  // namespace
