/*
 * Follows dishes through the kitchen: units go into the machines, cook, burn or wait, and end with
 * a customer, in the bin or in the refrigerator. The first tests use an ordinary stage and the
 * later ones a season stage, where cooking can be shortened by gems or advertisements and food can
 * be stored. Time is moved on by waiting in the game, so the seconds in a test are chosen to fall
 * just before or after a change of the cook level.
 */
#include "data/DefineUtil.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Platform.h"
#include "tests/game/kitchen/KitchenTest.h"
#include "userdata/UserData_Season.h"

namespace {

using CookAreaTest = KitchenTest;

TEST_F(CookAreaTest, ADishCooksBurnsAndGoesIntoTheBin) {
    Open(1);
    CookAreaMachine& machine = CookEgg();
    const auto smoke = [&] {
        return std::pair(machine.Smoke_Normal->IsActiveSelf(), machine.Smoke_Burn->IsActiveSelf());
    };
    game->Wait(1.9f);
    // Merge is the level of a dish that is still cooking.
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Merge);
    EXPECT_EQ(smoke(), std::pair(true, false));

    GameScene::Inst->SetGameState(E_GameState::PAUSE);
    // The pause must not count: only 1.9 + 4 = 5.9 seconds have run at the next check, and the
    // dish burns by 6.1.
    game->Wait(10);
    GameScene::Inst->Resume();
    game->Wait(4);
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Cook);
    // The burn smoke warns while the dish is still good and stops once it is burnt.
    EXPECT_EQ(smoke(), std::pair(false, true));

    game->Wait(0.2f);
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Burn);
    EXPECT_EQ(smoke(), std::pair(false, false));
    EXPECT_FALSE(machine.CookBubble->IsActiveSelf());

    TapAt(machine.GetPos());
    EXPECT_EQ(machine.CookLevel, E_CookLevel::None);
    EXPECT_EQ(Earned(), 0);
    Run("expect Can\nwait 1.6\nexpect-no Can");
    EXPECT_EQ(Effects().GetFlyingIconCount(), 0);
}

TEST_F(CookAreaTest, OnlyAFreeMachineOfItsTypeTakesADroppedUnit) {
    Open(2);
    AwaitOrder();
    const auto drop = [&](const MergeUnit* unit, const CookAreaMachine& machine) {
        game->Drag(Camera::WorldToScreenPoint(unit->GetRootPos()), Camera::WorldToScreenPoint(machine.GetPos()));
        game->Wait(0.3f);
    };
    const CookAreaMachine &stove = *Kitchen().GetTargetMachine(1000), &blender = *Kitchen().GetTargetMachine(2000);
    // References instead of plain pointers, because a unit that a machine takes is gone from the
    // board and its reference then reads as null.
    const MergeUnitRef spawner = Board().GetUnit(0, 0), first = Put(&Egg()), second = Put(&Egg());

    drop(spawner, stove);
    drop(first, blender);
    EXPECT_EQ(stove.CookLevel, E_CookLevel::None);
    EXPECT_EQ(blender.CookLevel, E_CookLevel::None);

    drop(first, stove);
    EXPECT_EQ(stove.CookLevel, E_CookLevel::Merge);
    EXPECT_EQ(first.Get(), nullptr);

    drop(second, stove);
    for (const MergeUnitRef& refused : {spawner, second}) EXPECT_EQ(refused->GetMovePos(), refused->GetRootPos());
}

// A sound whose name is misspelt is silently ignored, so only listening finds it.
TEST_F(CookAreaTest, EveryStepFromTheSpawnerToTheCustomerIsHeard) {
    Egg().BurnigTime = 0;
    Open(1);
    AwaitOrder();
    AudioMixer& mixer = Platform::Get().GetAudio();
    // Drops what was heard while the stage opened and the order came in.
    mixer.ClearRecentOneShots();

    const MergeUnit *egg = Put(&Egg()), *partner = Put(&Egg());
    game->Drag(Camera::WorldToScreenPoint(egg->GetRootPos()), Camera::WorldToScreenPoint(partner->GetRootPos()));
    TapAt(Put(&Egg())->GetRootPos());
    // Just over the two seconds that an egg cooks, so that the next tap serves it.
    game->Wait(2.1f);
    TapAt(Kitchen().GetTargetMachine(1000)->GetPos());

    std::vector<std::string> heard;
    for (const AudioMixer::OneShot& shot : mixer.RecentOneShots()) heard.push_back(shot.name);
    // The whole list is compared, so a missing, extra or misplaced sound fails.
    EXPECT_EQ(heard, (std::vector<std::string>{"sfx_create_unit", "sfx_create_unit", "sfx_merge_unit1",
                                               "sfx_create_unit", "sfx_cooking_food", "sfx_finish_food",
                                               "sfx_finish_stage_mission", "sfx_finish_order"}));
}

TEST_F(CookAreaTest, UpgradesAndTheBoostShortenACookAndAnInstantOneNeverBurns) {
    constexpr int TIME_UPGRADE = 2013;
    Edit(TableManager::Upgrade->Find(20131)).Value1 = "0.5";
    Buy(TIME_UPGRADE);
    Open(1);
    EXPECT_EQ(CookModule::GetCookTime(&Egg()), 1.5f);
    // The boost sets an upper limit and does not replace the time: a limit of 5 leaves 1.5, a
    // limit of 1 gives 1, and 0 cooks at once.
    for (const auto& [longest, expected] : {std::pair(5.f, 1.5f), {1.f, 1.f}, {0.f, 0.f}}) {
        Boosts().AddRunningBoost(E_BoostAttribute::CookDirectEnd, longest);
        EXPECT_EQ(CookModule::GetCookTime(&Egg()), expected);
    }

    const CookAreaMachine& machine = CookEgg();
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Cook);
    // An ordinary egg would be burnt by about this time.
    game->Wait(6);
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Cook);
}

// The bubble shows the boost that runs when the dish is cooked; only a run that started under it is kept from burning.
TEST_F(CookAreaTest, NoBurnHoldsOnlyRunsThatStartedUnderItAndShowsOnEveryDishCookedWhileItRuns) {
    // Two eggs cook at the same time here, which takes a second machine.
    Buy(MACHINE_UPGRADE);
    Open(1);
    const CookAreaMachine& before = CookEgg();
    Boosts().AddRunningBoost(E_BoostAttribute::NoBurn, 0);
    const CookAreaMachine& under = CookEgg();
    game->Wait(3);
    for (const CookAreaMachine* machine : {&before, &under}) {
        EXPECT_TRUE(IsShown(machine->CookBubble, "Timer/NoBurn"));
        EXPECT_FALSE(IsShown(machine->CookBubble, "Timer/Burn"));
    }
    // Seven seconds in all, past the time at which an unprotected egg burns.
    game->Wait(4);
    EXPECT_EQ(before.CookLevel, E_CookLevel::Burn);
    EXPECT_EQ(under.CookLevel, E_CookLevel::Cook);
}

// A season stage with upgrades bought before it is entered, and a way to start dishes without
// going through the board.
class SeasonKitchenTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Buy(7012, 701);
        UserDataManager::Inst->Upgrade->OnUpgradeAddApplied(701);
        Enter(SEASON_STAGE);
    }

    static CookAreaMachine& Bake(float seconds) {
        // A food machine must be free, as the result is used unchecked. Each call takes another
        // one while the earlier dishes are still in theirs.
        CookAreaMachine* machine = Kitchen().GetEmptyMachine(E_MergeType::Food);
        machine->GetCookModule()->TryRunCookProcess(machine, TableManager::Merge->Find(70101), seconds);
        return *machine;
    }
};

TEST_F(SeasonKitchenTest, TheCookTimePopupBelongsToTheMachineItWasLastOpenedFor) {
    const CookAreaMachine& quick = Bake(4);
    const CookAreaMachine& slow = Bake(1000);
    TapAt(quick.GetPos());
    Run("await UI_Popup_Season_Continue\ntap UI_Popup_Season_Continue/Close\nawait-no UI_Popup_Season_Continue");
    TapAt(slow.GetPos());
    // The quick dish finishes while the popup is open for the slow one, and must neither close it
    // nor draw the payment to itself.
    game->Await([&] { return quick.CookLevel == E_CookLevel::Cook; }, "the first dish");
    Goods().AddGoods(E_Item::Gem, 100);
    Run("wait 1\ntap ForGems/Pay\nawait-no UI_Popup_Season_Continue");
    EXPECT_EQ(slow.CookLevel, E_CookLevel::Cook);
}

TEST_F(SeasonKitchenTest, AnAdvertisementSkipsItsShareAndTheLastOneFinishesTheDish) {
    constexpr int SHARE = DefineUtil::COOKTIME_AD_ADDAMOUNT;
    // One and a half shares: the first advertisement leaves half a share to cook, and the second
    // covers more than that.
    const CookAreaMachine& machine = Bake(1.5f * SHARE);
    TapAt(machine.GetPos());
    Run("await UI_Popup_Season_Continue\ntap ForAd/Pay\nwatch-ad\nwait 1\nexpect ForAd/Pay/Label 4/5");
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Merge);
    EXPECT_EQ(UserDataManager::Inst->Season->GetTargetCookData(machine.Identifier).value().AddTime, SHARE);

    Run("tap ForAd/Pay\nwatch-ad\nawait-no UI_Popup_Season_Continue");
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Cook);
}

TEST_F(SeasonKitchenTest, DoughAndDishesFlyIntoTheRefrigeratorUntilItIsFull) {
    const auto stored = [](E_CookLevel level) {
        return static_cast<int>(UserDataManager::Inst->Season->GetRefrigeratorData(level).Units.size());
    };
    const auto dropOnFridge = [&](Vec2 from) {
        game->Press(Camera::WorldToScreenPoint(from));
        Run("move Fridge\nrelease");
    };
    const auto landFlights = [&] {
        // Counted before the wait, so the result tells how many icons this drop sent off, and the
        // check after it that they all landed.
        const int flying = Effects().GetFlyingIconCount();
        game->Wait(0.6f);
        EXPECT_EQ(Effects().GetFlyingIconCount(), 0);
        return flying;
    };

    const CookAreaMachine& machine = Bake(0);
    TapAt(machine.GetPos());  // No customer has arrived to want it.
    EXPECT_EQ(landFlights(), 1);
    // The first dish went by a tap, this one by a drag; both must be stored.
    dropOnFridge(Bake(0).GetPos());
    EXPECT_EQ(landFlights(), 1);
    EXPECT_EQ(stored(E_CookLevel::Cook), 2);
    EXPECT_EQ(machine.CookLevel, E_CookLevel::None);

    const int room = Config().SeasonDefaultStorage;
    // Runs once more than there is room: with room for 3, drops 0 to 2 fly and drop 3 is refused.
    // The two stored dishes take no room from the dough.
    for (int dropped = 0; dropped <= room; ++dropped) {
        const MergeUnitRef dough = Put(TableManager::Merge->Find(70101));
        dropOnFridge(dough->GetRootPos());
        EXPECT_EQ(landFlights(), dropped < room ? 1 : 0);
        // A stored unit leaves a null reference, so this is true only for the refused one, which
        // must be back and ready to touch.
        EXPECT_EQ(dough && dough->IsTouchReady(), dropped == room);
    }
    EXPECT_EQ(stored(E_CookLevel::Merge), room);
}

TEST_F(SeasonKitchenTest, ADraggedDishReturnsToItsMachineAlsoAcrossAReset) {
    CookAreaMachine& machine = Bake(0);
    const Handle<Node> dish = machine.InputTr();
    const Vec2 home = dish->Position();
    const Vec2 away = Camera::WorldToScreenPoint(home + Vec2{4, -4});
    game->Press(Camera::WorldToScreenPoint(home));
    game->MoveTo(away);
    game->Wait(0.3f);
    // The way is 4 across and 4 down, about 5.7 in all, so a dish that follows the finger is well
    // beyond 4.
    EXPECT_GT(Distance(dish->Position(), home), 4);
    game->Release();
    game->Wait(0.5f);
    EXPECT_LT(Distance(dish->Position(), home), 0.01f);

    // Begins a drag directly and gives it no end, so that the reset has to put the dish back under
    // the kitchen's node.
    machine.Input_OnDragStart(true);
    Kitchen().OnReset();
    EXPECT_TRUE(dish->IsWithin(Kitchen().GetNode()));
}

}  // namespace
