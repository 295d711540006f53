/*
 * Checks when a badge shows and what it reads as user data, stored day stamps and the clock
 * change. A test makes badges, changes the state behind them and compares their labels. Changes to
 * goods, the season and the bank reach the badges by themselves here, while changes to preferences
 * and upgrade levels are followed by an explicit update through the UI manager.
 */
#include "data/TableManager.h"
#include "data/tables/Table.h"
#include "engine/platform/Preferences.h"
#include "tests/userdata/UserDataTest.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "ui/lobby/reddot/UIReddot.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Shop.h"
#include "userdata/UserData_Upgrade.h"

namespace {

using enum E_ReddotType;

class ReddotTest : public UserDataTest {
protected:
    // Update and UpdateAll are reached through UIManager::Inst, so a manager has to be in place
    // before a test body runs.
    ReddotTest() { Node::Create("UIManager")->AddComponent<UIManager>()->SetInstance(); }

    // InitDot ties the badge to its type and index and also brings it up to date, so a label can
    // be read at once without an update.
    static UIReddot* Badge(E_ReddotType type, int index = UIReddot::DEFAULT_INDEX) {
        auto* badge = Make(R"(<UIReddot use="Kit/Badge"/>)")->GetComponent<UIReddot>();
        badge->InitDot(type, index);
        return badge;
    }

    // Empty while it is hidden.
    static std::string Label(UIReddot* badge) {
        return badge->IsActiveSelf() ? badge->GetNode()->GetComponentInChildren<UIText>()->GetText() : "";
    }

    static void UpdateAll() { UIManager::Inst->Reddot->UpdateAll(); }
};

TEST_F(ReddotTest, ANewDayLightsTheDailyScreensUntilEachIsSeen) {
    User().Mission->SetNewMission();
    for (int spin = 0; spin < 3; ++spin) User().Mission->UpdateRouletteCnt(false);
    User().Shop->UpdateLimitedShop(1, 2);
    const std::pair<E_ReddotType, const char*> screens[] = {
        {Attendance, "LastDay_Attendance"}, {DailyMission, "LastDay_DailyMission"},
        {Roulette, "LastDay_Roulette"},     {Shop, "LastDay_Shop"},
        {Package, "LastDay_Package"},       {StepPackage, "LastDay_Package"}};
    // The stamp alone flips each badge here: 20260310, the day before, shows "!", and 20260311
    // hides it after an update. Package and StepPackage share one key, so each pass first sets the
    // stamp back.
    for (const auto& [type, key] : screens) {
        Store().SetInt(key, 20260310);
        UIReddot* badge = Badge(type);
        EXPECT_EQ(Label(badge), "!") << EnumName(type);
        Store().SetInt(key, 20260311);
        UIManager::Inst->Reddot->Update(type);
        EXPECT_EQ(Label(badge), "") << EnumName(type);
    }

    SetNow({2026, 3, 12});
    // The shop's stamp already carries the new date, so "!" can't come from an unseen screen.
    // Index 1 has no such reason to show and stays hidden.
    Store().SetInt("LastDay_Shop", 20260312);
    EXPECT_EQ(Label(Badge(Shop)), "!") << "the day's advertisements are back";
    EXPECT_EQ(Label(Badge(Shop, 1)), "");
}

TEST_F(ReddotTest, PassesCountTheirRewardsOnceTheyHaveBeenOpened) {
    UIReddot* monthly = Badge(MonthlyPass);
    EXPECT_EQ(Label(monthly), "!");
    Store().SetInt("IsFirstOpen_MonthlyPass", 1);
    UpdateAll();
    EXPECT_EQ(Label(monthly), "");
    // Once the first-open flag is set, the label is a number of rewards instead of "!": none hides
    // the badge, and a mission count of 25 gives "2".
    User().MonthReward->UpdateMissionCount(25);
    UpdateAll();
    EXPECT_EQ(Label(monthly), "2");
}

TEST_F(ReddotTest, IndexedBadgesShowOnlyForTheirOwnRow) {
    User().Account->SaveMainStageLastClear(20001);
    UIReddot* reached = Badge(ThemeSelect, 201);
    UIReddot* ahead = Badge(ThemeSelect, 202);
    User().Goods->SetItem(THEME_POINTS, 10);
    // The update names ThemePass although both badges are of type ThemeSelect. Joined labels of
    // "!," mean that 201 is lit and 202 hidden.
    UIManager::Inst->Reddot->Update(ThemePass);
    EXPECT_EQ(Label(reached) + "," + Label(ahead), "!,");

    // The 3 at the end of the key is the badge's index. A badge made without an index lights up
    // too, but index 2 doesn't.
    Store().SetInt("NewOpen_CondPackage_3", 1);
    EXPECT_EQ(Label(Badge(ConditionPackage)), "!");
    EXPECT_EQ(Label(Badge(ConditionPackage, 3)), "!");
    EXPECT_EQ(Label(Badge(ConditionPackage, 2)), "");
}

TEST_F(ReddotTest, TheCheapestUpgradeOnOfferIsMarkedAlsoAfterLevelsFall) {
    UIReddot* prices = Badge(Upgrade_Main, 7);
    UIReddot* tools = Badge(Upgrade_Main, 8);
    const auto labels = [&] { return Label(prices) + "," + Label(tools); };
    User().Account->SaveMainStageLastClear(20001);
    EXPECT_EQ(labels(), ",");
    // The stage alone marks nothing. With 300 coins the mark goes to the tools, and SetItem brings
    // this about without UpdateAll.
    User().Goods->SetItem(COIN, 300);
    EXPECT_EQ(labels(), ",!");

    User().Upgrade->UpdateUpgrade(201, 8, 1);
    UpdateAll();
    EXPECT_EQ(labels(), "!,") << "the tools' next level opens a stage later";
    // Removing the theme's upgrades undoes the level set above, so the mark has to return from the
    // prices to the tools.
    User().Upgrade->RemoveThemeUpgrade(201);
    UpdateAll();
    EXPECT_EQ(labels(), ",!");
}

TEST_F(ReddotTest, ATimedGrantIsBroadcastLikeAnyOther) {
    User().Account->SaveMainStageLastClear(20001);
    UIReddot* upgrade = Badge(Upgrade_Main);
    // Parse puts 300 coins in place without telling the badges, so the label stays empty. The
    // heart grant that follows has nothing to do with upgrades, but its broadcast makes the badge
    // look again and find the coins.
    User().Goods->Parse(R"({"Goods":{"43001":300}})");
    EXPECT_EQ(Label(upgrade), "");
    User().Goods->AddGoods(TableManager::Item->Find(ENDLESS_HEART), 60);
    EXPECT_EQ(Label(upgrade), "!");
}

TEST_F(ReddotTest, TheSeasonsBadgesFollowRecipesAndTheBreadChain) {
    User().Season->OnSeasonGameEnter(SPRING);
    UIReddot* pass = Badge(SeasonPass);
    UIReddot* recipes = Badge(SeasonRecipe);
    User().Season->TryAddRecipeLevel(1);
    User().Season->SaveMission(E_SeasonPassMissionType::CompleteBread, 2);
    EXPECT_EQ(Label(pass) + "," + Label(recipes), "!,!");
    // Marking both rewards as received hides both badges, again with no update from the test.
    User().Season->OnRecipeRewardReceived(1);
    User().Season->SetAhieve(1);
    EXPECT_EQ(Label(pass) + "," + Label(recipes), ",");
}

TEST_F(ReddotTest, TheAdBankMayEmptyItselfInsideItsRuleAndDestroyedBadgesAreSkipped) {
    UIReddot* group = Badge(BankGroup);
    // Leaves the ADBank type with a badge that has been destroyed, so the bank's next change has
    // to get past it and still light the group.
    Badge(ADBank)->GetNode()->Destroy();
    Step();
    User().Bank->AddADBankSaveAmount(2);
    EXPECT_EQ(Label(group), "!");

    // No update is called after the date moves. Making an ADBank badge is enough to blank the
    // group's badge as well, so a rule can change the bank while badges are being worked out.
    SetNow({2026, 3, 12});
    EXPECT_EQ(Label(Badge(ADBank)), "");
    EXPECT_EQ(Label(group), "");

    // The group's badge still exists after the clean-up, but it must stay blank when the piggy
    // bank grows.
    UIManager::Inst->Reddot->CleanOnSceneChange();
    User().Bank->AddPiggyBankSaveAmount(20);
    EXPECT_EQ(Label(group), "");
}

}  // namespace
