/*
 * Plays a season stage and checks its popups: skipping cooking time, the fridge, recipe rewards,
 * auto merge, upgrades and the success parade. SetUp first records an ordinary stage as cleared
 * and then enters the season stage. The cooking tests edit a dish's table row, start it in the
 * kitchen and tap the first machine, which opens the popup they examine. Long waits are replaced
 * by adding elapsed time to the cook module or by advancing the platform clock.
 */
#include "data/DefineUtil.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "tests/ui/ingame/InGameTest.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Stage.h"

namespace {

constexpr int SEASON_STAGE = 70101;
constexpr int FIRST_DISH = 70101;

class SeasonScreensTest : public InGameTest {
protected:
    // The base SetUp comes first, as the user data changed below is reached through a manager that
    // the game must have created.
    void SetUp() override {
        InGameTest::SetUp();
        // For a beginner, dishes would serve themselves.
        UserDataManager::Inst->Stage->SaveStageByIndex(PLAIN_STAGE);
        Enter(SEASON_STAGE);
    }

    static UserData_Season& Season() { return *UserDataManager::Inst->Season; }

    // A dish that would burn a few seconds after it is done.
    void OpenCookTime(float cookSeconds) {
        // The times are written before cooking starts, and the edited row itself is handed to the
        // kitchen.
        Table_Merge_Data& dish = Edit(TableManager::Merge->Find(FIRST_DISH));
        dish.CookingTime = cookSeconds;
        dish.BurnigTime = 20;
        ASSERT_TRUE(Rules().Process_StartCook(&dish));
        // Two frames pass before the tap, so that the machine is already cooking when it is hit.
        game->Step(2);
        TapMachine();
    }

    void TapMachine() {
        // Taps take screen points, so the machine's world position is projected through the camera
        // first.
        game->Tap(Camera::WorldToScreenPoint(Machine().GetPos()));
        Run("await UI_Popup_Season_Continue");
    }

    static CookAreaMachine& Machine() {
        CookAreaMachine* first = nullptr;
        // The callback notes the machine it is given and returns true for one that exists. The
        // result is dereferenced without a test, so the kitchen must have at least one machine.
        Kitchen().IterateCookArea([&](CookAreaMachine* machine) { return (first = machine) != nullptr; });
        return *first;
    }
};

TEST_F(SeasonScreensTest, TheGemSkipIsPricedByTheTimeLeftAndLeavesTheDishUnburnt) {
    const int unit = TableManager::Config_Setting->SeasonSkip10MGem;
    Hold(E_Item::Gem, 100);
    // The price is one unit for each ten minutes begun. 1199 seconds are just under two spans of
    // 600 and cost 2 units; after 600 more have passed, 599 are left and cost 1.
    OpenCookTime(1199);
    ExpectText("ForGems/Pay", 2 * unit);
    Machine().GetCookModule()->AddElapsedTime(600);
    game->Step(2);
    ExpectText("ForGems/Pay", unit);

    // About 299 seconds remain, still one begun span, so the price stays at one unit. The double
    // tap must charge it once.
    Machine().GetCookModule()->AddElapsedTime(300);
    game->Step(2);
    DoubleTap("ForGems/Pay");
    Run("await-no UI_Popup_Season_Continue");
    EXPECT_EQ(Machine().CookLevel, E_CookLevel::Cook);
    EXPECT_EQ(Goods().GetGoods(E_Item::Gem), 100 - unit);
}

TEST_F(SeasonScreensTest, TheAdvertisementSkipsRunOutForTheDayAndNeverBurnTheDish) {
    // One skip a day makes the second tap the one that must be refused.
    Edit(TableManager::Shop->Find(DefineUtil::SHOPID_COOKTIME_AD)).LimitedCount = 1;
    OpenCookTime(2500);
    Run("expect ForAd/Pay 1/1\n tap ForAd/Pay");
    WatchAd();
    // 2500 seconds are 41:40. A label in its eleventh minute means that the advertisement took
    // about half an hour off.
    EXPECT_TRUE(FirstText("TimeLeft").find(":11:") != std::string::npos);
    // The pause gives an unwanted advertisement time to appear before its absence is checked.
    Run("expect ForAd/Pay 0/1\n tap ForAd/Pay\n wait 1\n expect-no UI_Popup_Common_TempAD");
    Run("tap UI_Popup_Season_Continue/Close\n await-no UI_Popup_Season_Continue");

    // A new day gives the skip back. The popup must also open again, so the dish has to be still
    // cooking although the clock has moved on.
    Platform::Get().GetClock().Advance(TimeSpan::FromDays(1));
    TapMachine();
    // Only some 11 minutes are left, so this skip of about 30 overshoots by far more than the 20
    // seconds in which a finished dish burns. The surplus must be dropped, or the dish would end
    // up burnt.
    Run("expect ForAd/Pay 1/1\n tap ForAd/Pay");
    Run("await UI_Popup_Common_TempAD/Result 60\n tap UI_Popup_Common_TempAD/Close");
    // WatchAd is not used here because it pauses after closing; the end of cooking is looked for
    // at once and has one second to come.
    game->Await([] { return Machine().CookLevel != E_CookLevel::Merge; }, "the cooking to end", 1);
    Run("await-no UI_Popup_Season_Continue 1");
    EXPECT_EQ(Machine().CookLevel, E_CookLevel::Cook);
}

TEST_F(SeasonScreensTest, TheFridgeSellsSlotsGivesUnitsBackAndThrowsThemAway) {
    Hold(E_Item::Coin, 5000);
    // The picture goes by the row's icon, not by its index.
    Edit(TableManager::Merge->Find(70103)).Icon = 70109;
    // Two raw units and one cooked one. On the raw tab the first shows in Cell[4] and the second
    // in Cell[5].
    Season().AddRefrigeratorUnit(E_CookLevel::Merge, 70103);
    Season().AddRefrigeratorUnit(E_CookLevel::Merge, 70102);
    Season().AddRefrigeratorUnit(E_CookLevel::Cook, 70110);
    Run("tap Fridge\n await Cooked\n tap Cell[4]\n expect UI_Popup_Inventory\n tap RawTab");
    // Buying the offered Cell[8] must move the offer on to Cell[9] and count as one purchased
    // slot.
    Run("expect Cell[4] [Icon_Unit_Merge/70109]\n expect Cell[3]/Locked\n tap Cell[8]/Offer\n expect Cell[9]/Offer");
    EXPECT_EQ(Season().GetRefrigeratorData(E_CookLevel::Merge).PurchasedSlots, 1);

    // Dropping a unit on another cell leaves it where it was; dropping it on the bin removes it.
    // The unit in Cell[5] does not move up into the gap.
    Run("drag Cell[4]/Unit Cell[6]\n expect Cell[4]/Unit\n drag Cell[4]/Unit Bin\n expect-no Cell[4]/Unit");
    const size_t onBoard = BoardContent().size();
    // Both taps fall on the same unit, yet the board may gain only one. With the other raw unit
    // thrown away the raw list is then empty, while the cooked unit is untouched.
    DoubleTap("Cell[5]/Unit");
    Run("await-no UI_Popup_Inventory\n wait 1");
    EXPECT_EQ(BoardContent().size(), onBoard + 1);
    EXPECT_TRUE(Season().GetRefrigeratorData(E_CookLevel::Merge).Units.empty());
    EXPECT_EQ(Season().GetRefrigeratorData(E_CookLevel::Cook).Units.size(), 1u);
}

TEST_F(SeasonScreensTest, EachRecipeRewardIsClaimedOnceFromItsBubbleOrItsInfoPopup) {
    // Recipe level 2 opens the first two dishes and leaves the third locked.
    Season().TryAddRecipeLevel(2);
    const Table_Merge_Data* first = TableManager::Merge->Find(FIRST_DISH);
    const Table_Merge_Data* second = TableManager::Merge->Find(FIRST_DISH + 1);
    // The two rewards are told apart by their balances, so they must be of different kinds. Both
    // balances start at 0, which makes a second payment visible as a multiple.
    ASSERT_NE(first->RewardId, second->RewardId);
    Hold(first->RewardId, 0);
    Hold(second->RewardId, 0);

    Run("tap Recipes\n await UI_Popup_Season_Recipe\n expect Line[0]/Tile3/Locked\n expect Line[0]/Tile3/Tier 3\n "
        "expect-no Tile4/Tier");
    // The first reward is taken from the bubble on its tile, the second through the info popup.
    // Opening that popup again must offer nothing more to claim.
    Run("tap Line[0]/Tile1/Reward\n expect-no Tile1/Reward\n tap Line[0]/Tile2\n await UI_Popup_MenuInfo");
    Run("tap Claim\n tap UI_Popup_MenuInfo/Close\n await-no UI_Popup_MenuInfo\n expect-no Tile2/Reward");
    Run("tap Line[0]/Tile2\n await UI_Popup_MenuInfo\n expect-no Claim");
    EXPECT_EQ(Goods().GetGoods(first->RewardId), first->RewardValue);
    EXPECT_EQ(Goods().GetGoods(second->RewardId), second->RewardValue);
}

TEST_F(SeasonScreensTest, AutoMergeCountsDownOnItsButtonAndTakesNoSecondAdvertisement) {
    Run("expect AutoMerge AUTO\n tap AutoMerge");
    WatchAd();
    // Any text other than AUTO means that the countdown has started.
    EXPECT_NE(FirstText("AutoMerge/Label"), "AUTO");
    Run("expect-no AutoMerge/Ad\n tap AutoMerge\n wait 1\n expect-no UI_Popup_Common_TempAD");
    // The seconds already spent since the advertisement come on top of the full configured time,
    // so the countdown is over by now.
    game->Wait(static_cast<float>(TableManager::Config_Setting->SeasonAutoMergeTime));
    Run("expect AutoMerge AUTO\n expect AutoMerge/Ad");
}

TEST_F(SeasonScreensTest, AnUpgradeTakesEffectWhenItsPopupHasClosed) {
    Hold(E_Item::Coin, 100000);
    Hold(E_Item::Gem, 1000);
    // A function rather than a value, so that the machines are counted afresh after the upgrade.
    const auto kitchenSize = [] { return Kitchen().GetCookMachineCount(E_MergeType::Food); };
    const int before = kitchenSize();
    Run("tap Controls/Upgrade\n await UI_Popup_SeasonUpgrade");
    // Buys from all four rows, of which the kitchen size may show only one more machine.
    for (size_t row = 0; row < 4; ++row) Run(fmt::format("tap Rows/Upgrade[{}]/Buy", row));
    Run("tap UI_Popup_SeasonUpgrade/Close");
    // The pause is awaited before the run. Waiting for the run alone could succeed before the
    // upgrade had begun to take effect.
    AwaitState(E_GameState::PAUSE);
    AwaitState(E_GameState::RUN);
    EXPECT_EQ(kitchenSize(), before + 1);
}

TEST_F(SeasonScreensTest, TheParadeOfDishesNeverRunsOutOfItsWindow) {
    // The second opening checks that the parade starts again from the first dish and not from
    // where it stopped.
    for (int opening = 0; opening < 2; ++opening) {
        Run("open Game UI_Popup_Season_Success UnitGroupID=7010\n expect Parade/Dish[0] [Icon_Unit_Cook/70101]");
        Run("wait 10");
        const std::vector<Node*> dishes = Target::FindAll("Parade/Dish");
        ASSERT_EQ(dishes.size(), 17u);
        // After ten seconds the row may have moved left by less than one dish's width, so it has
        // to wrap round instead of leaving the window.
        EXPECT_GT(dishes[0]->Parent()->AnchoredPosition().x, -dishes[0]->Size().x);
        // The failure is expected: the first place must no longer show the picture it opened with,
        // which proves that the parade moved.
        EXPECT_THROW(Run("expect Parade/Dish[0] [Icon_Unit_Cook/70101]"), PlaytestFailure);
        Run("tap Continue\n await-no UI_Popup_Season_Success");
    }
}

}  // namespace
