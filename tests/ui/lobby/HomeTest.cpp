/*
 * Tests the lobby's home screen and its neighbours: the goal bubble, heart and coin slots, flying
 * rewards, tabs, offers, the play button, the review request, promotions and the figures in the
 * yard. The game is started at a level that brings out the case, and scripts then tap and read the
 * screen. Where data is changed directly, the test calls the matching refresh or changes tabs so
 * that the screen follows.
 */
#include <gmock/gmock.h>

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "tests/ui/lobby/LobbyTest.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/goods/EarnGoods.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "ui/lobby/themes/InhouseElements.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_CondPackage.h"
#include "userdata/UserData_Goods.h"

namespace {

using HomeTest = LobbyTest;

TEST_F(HomeTest, TheBubbleCelebratesAReachedDishAndThenAimsAtTheNext) {
    StartAt(8);
    BeginArrival({{"GameType", E_GameType::Tutorial}});
    // Progress counts from the last goal. 4/4 at level 8 closes the span from 4 to 8, and the next
    // one of 6 levels ends at 14. At level 43, 2/9 means a span from 41 to 50, the end of the
    // theme, hence the other icon.
    Run(R"(expect Start "Level 8"
           expect Goal/Progress 4/4
           expect Goal/Dish [Icon_Unit_Cook/10123]
           wait 3
           expect Goal/Progress 0/6
           expect Goal/Dish [Icon_Unit_Cook/10114]
           reach-level 43
           wait 3
           expect Goal/Progress 2/9
           expect Goal/Dish [Icon_Common/UI_ThemeClear])");
}

TEST_F(HomeTest, TheHeartSlotFollowsTheCountAndRecoversFromAnUnlimitedHeart) {
    StartAt(5);
    // The player starts with a full 5 hearts, so 2 more show as an extra. The timed heart lasts 5
    // seconds and hides the count; after 7 it has expired and the 7 hearts show again unchanged.
    Run(R"(expect Hearts Max
           give Heart 2
           expect Hearts +2
           give 41003 5
           expect Hearts [Icon_Common/Icon_HeartInfinity]
           expect Hearts 00:00:05
           expect-no Hearts/Count
           wait 7
           expect Hearts [Icon_Common/Icon_Heart]
           expect Hearts/Count 7
           expect Hearts +2
           give Coin 12480
           expect Coins 12,480)");
    // 7 less 3 leaves 4, which is below the full 5, so the slot must now also show a countdown to
    // the next heart.
    User().Goods->MinusGoods(E_Item::Heart, 3);
    Run("wait 2.5\nexpect Hearts/Count 4");
    EXPECT_THAT(Target::TextsOf(*Target::FindAll("Hearts").at(0)),
                testing::Contains(testing::MatchesRegex("[0-9]{2}:[0-9]{2}")));
}

// The daily bonus's fourth day and some packages hold half an hour of hearts: the grant shows one icon on its way.
TEST_F(HomeTest, ATimedHeartFliesOneIconBesideTheCoinsOfItsReward) {
    StartAt(17);
    UIManager::Inst->ShowRewardPopup({{41003, 1800}, {43001, 3}});
    // Looks after 0.3 seconds, while the icons are still in flight.
    Run("await Take\ntap Take\nwait 0.3");
    std::vector<std::string> icons;
    for (const EarnGoods* icon : World::FindAll<EarnGoods>())
        icons.push_back(icon->GetNode()->GetComponentInChildren<Image>()->GetSprite()->name);
    // The timed heart's amount is 1800 seconds, which must not become a number of icons, while the
    // 3 coins fly as three.
    EXPECT_THAT(icons, testing::UnorderedElementsAre("Icon_Common/Icon_HeartInfinity", "Icon_Common/Icon_Coin",
                                                     "Icon_Common/Icon_Coin", "Icon_Common/Icon_Coin"));
}

TEST_F(HomeTest, ATabTappedWhileAnotherIsOpeningIsIgnored) {
    StartAt(5);
    // The second tap comes with no wait, while the theme tab is still opening, and has to be lost.
    // The same tap works once the change is complete.
    Run(R"(tap ThemeTab
           tap HomeTab
           wait 1
           expect UI_Base_Main_Theme
           expect-no UI_Base_Main_Lobby
           expect ThemeTab/Card
           expect-no HomeTab/Card
           tap HomeTab
           wait 1
           expect Start
           expect-no UI_Base_Main_Theme)");
}

TEST_F(HomeTest, SeveralOffersShareATrayThatAnyPopupCloses) {
    StartAt(17);
    for (const int offer : {1, 3}) User().CondPackage->OpenCondPackage(TableManager::CondPackage->Find(offer));
    // The offers were opened in the user data alone, so the buttons have to be told to catch up.
    MainScene::Inst->LobbyUI->UpdateCondPackageButtons();
    // Opening one tray closes the other, and the popup called up by the Escape key closes the tray
    // as well.
    Run("tap Banks\nexpect BankTray\ntap Packages\nexpect-no BankTray");
    EXPECT_EQ(Target::FindAll("Package").size(), 2u);
    Run("key Escape\nawait UI_Popup_Common_GameOut\nexpect-no PackageTray");
}

// The play button offers a stage of the theme on show: the player's own there, else the theme's first, and none when
// the theme has no stages.
TEST_F(HomeTest, PlayEntersAStageOfTheThemeOnShow) {
    StartAt(17);
    const struct {
        int theme;
        // Null stands for a theme without stages, where no entry popup may open.
        const Table_Stage_Data* entered;
    } cases[] = {{201, TableUtil::GetStageData(17)}, {202, TableUtil::GetStageData(51)}, {999, nullptr}};
    for (const auto& [theme, entered] : cases) {
        SCOPED_TRACE(theme);
        MainScene::Inst->ThemeIndex = theme;
        // Leaving home and coming back makes the screen take up the theme that was just set.
        Run("tap ThemeTab\nawait UI_Base_Main_Theme\ntap HomeTab\nawait Start\ntap Start\nwait 1");
        // The popup may be absent, or still exist closed from an earlier round, so both its
        // presence and its open state are tested.
        const UIBase* popup = UIManager::Inst->GetUI("UI_Popup_Game_Enter", E_UICanvas::UI);
        if (!entered) {
            EXPECT_FALSE(popup && popup->IsOpened());
            Run("expect-log theme 999 has no stages");
            continue;
        }
        ASSERT_TRUE(popup && popup->IsOpened());
        EXPECT_EQ(popup->GetParam<int>("StageIndex"), entered->Index);
        // Closed before the next round, as an open entry popup would cover the tabs.
        Run("tap UI_Popup_Game_Enter/Close\nwait 1");
    }
}

TEST_F(HomeTest, TheReviewIsAskedForOnceAndTheTutorialIsMarkedClear) {
    StartAt(21);
    EXPECT_TRUE(User().Account->IsClearTutorial());
    // Clearing the entry makes the request due. Answering Later counts as having been asked, so
    // the next visit home must stay quiet.
    Run(R"(pref Review
           tap HomeTab
           await UI_Popup_Local_Review
           tap Later
           wait 1
           tap HomeTab
           wait 3
           expect-no UI_Popup_Local_Review)");
}

TEST_F(HomeTest, APromotionPaysOnceAndOpensOnlyWebLinks) {
    StartAt(5);
    Run("tap ThemeTab\nwait 1\nexpect-no Theme[0]/Lock\nexpect Theme[1]/Lock\ndrag 375,1000 375,300\nwait 2");
    // Declared outside the loop because the element is given a pointer to it, and so that the
    // three links belong to one and the same promotion.
    Table_ThemeList_Data row{.Index = 3};
    for (const char* link : {"mailto:a@example.com", "file:///etc/passwd", "https://example.com/"}) {
        row.Url = link;
        World::Find<InhouseElements>()->SetUI(&row);
        Run("tap Visit");
    }
    // Of the three taps only the web link reaches the desktop. The gems show one payment of 10,
    // not one for each tap.
    EXPECT_EQ(Platform::Get().GetDesktop().OpenedLinks(), std::vector<std::string>{"https://example.com/"});
    EXPECT_EQ(User().Goods->GetGoods(E_Item::Gem), 10);
}

// Figures may pass one another, but wherever two of them stop they stand a body apart.
TEST_F(HomeTest, TheYardsFiguresNeverStopInAHeap) {
    StartAt(20);
    Run("tap CostumeTab\nawait FittingRoom");
    const std::vector<Node*> figures = Target::FindAll("Walker");
    // With too few figures there would hardly be a pair to compare.
    ASSERT_GE(figures.size(), 3u);

    size_t standingPairs = 0;
    for (int sample = 0; sample < 200; ++sample) {
        std::vector<Vec2> before;
        // A figure counts as standing when one frame leaves its position exactly the same, so the
        // places are noted just before the step.
        for (const Node* figure : figures) before.push_back(figure->AnchoredPosition());
        game->Step(1);
        std::vector<size_t> standing;
        for (size_t i = 0; i < figures.size(); ++i) {
            if (figures[i]->AnchoredPosition() == before[i]) standing.push_back(i);
        }
        for (size_t a = 0; a < standing.size(); ++a) {
            // Starting at a + 1 takes each pair once. The loop header also counts the pairs for
            // the check at the end.
            for (size_t b = a + 1; b < standing.size(); ++b, ++standingPairs) {
                EXPECT_GE(Distance(before[standing[a]], before[standing[b]]), 79.f) << "at sample " << sample;
            }
        }
        // Half a second between samples spreads the 200 of them over about 100 seconds of walking.
        game->Wait(0.5);
    }
    // Without enough standing pairs the distance check would pass without having tested much.
    EXPECT_GT(standingPairs, 100u);
}

}  // namespace
