/*
 * Plays the season stage, whose board, machines, orders and refrigerator are saved and found again
 * on the next visit. Many tests follow one pattern: bring about a state, move the platform clock
 * forward, enter the stage again and compare what was restored. Others change the saved data
 * directly before coming back, to see how unusable entries are handled. The rest deal with energy,
 * recipes, coins and the end of the season.
 */
#include "app/Util.h"
#include "data/TableUtil.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Camera.h"
#include "game/board/MergeCell.h"
#include "game/stage/GameData.h"
#include "game/stage/modules/SeasonStageModule.h"
#include "tests/game/stage/StageTest.h"
#include "tests/playtest/Target.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Stage.h"

namespace {

constexpr int SEASON_STAGE = 70101;
constexpr int STAGE_AFTER_THE_LESSONS = 20118;

class SeasonStageTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        UserDataManager::Inst->Stage->SaveStageByIndex(STAGE_AFTER_THE_LESSONS);
        Enter(SEASON_STAGE);
    }

    static UserData_Season& Saved() { return *UserDataManager::Inst->Season; }
    static SeasonStageModule& Module() { return dynamic_cast<SeasonStageModule&>(*Rules().Module); }
    static const Table_Merge_Data* Dish(int level) {
        return GameScene::Inst->Data->GetUnitData(E_MergeType::Food, level);
    }

    static int Progress(E_SeasonPassMissionType type) { return Saved().GetMission()[type].missioncount; }

    static CookAreaMachine* StartCooking(int level) {
        // The machine is picked before cooking starts, so the result relies on the dish going to
        // the first free one. Null means that the rules refused the dish.
        CookAreaMachine* machine = Kitchen().GetEmptyMachine(E_MergeType::Food);
        return Rules().Process_MergeToCook(Put(Dish(level))) ? machine : nullptr;
    }

    void ComeBackAfter(double seconds) {
        // The clock moves while the old visit is still open; entering again then restores the
        // stage at the later time.
        Platform::Get().GetClock().Advance(TimeSpan::FromSeconds(seconds));
        Enter(SEASON_STAGE);
    }
};

TEST_F(SeasonStageTest, ASpawnCostsOneEnergyUnlessTheBoardIsFull) {
    const int energy = Goods().GetGoods(E_Item::Energy);
    const size_t units = BoardContent().size();
    Module().SpawnUnit(E_MergeType::Food, {});
    EXPECT_EQ(BoardContent().size(), units + 1);
    EXPECT_EQ(Goods().GetGoods(E_Item::Energy), energy - 1);

    // Put returns null once no cell is free, which ends the loop with a full board.
    while (Put(Dish(1))) {
    }
    Module().SpawnUnit(E_MergeType::Food, {});
    // Still one less than at the start: the refused spawn took nothing.
    EXPECT_EQ(Goods().GetGoods(E_Item::Energy), energy - 1);
}

TEST_F(SeasonStageTest, ADishCooksOnlyAfterTheLevelBeforeIt) {
    // With recipe level 1 reached, level 2 is the next in line and level 3 would skip a step.
    Saved().TryAddRecipeLevel(1);
    EXPECT_FALSE(StartCooking(3));
    EXPECT_TRUE(StartCooking(2));
}

TEST_F(SeasonStageTest, TheKitchenIsFoundAsItWasLeftWithItsDishCookedButNotCounted) {
    Saved().SaveNewMission({E_SeasonPassMissionType::CookingFood});
    const SellArea::OrderPtr order = AwaitOrder();
    const int orderedDish = order->Elems.front().Unit->Index;

    // A lesson acts while the stage is paused.
    GameScene::Inst->SetGameState(E_GameState::PAUSE);
    Put(Dish(2));
    const int machine = StartCooking(1)->Identifier;
    // Taken after cooking has begun, so the dish in the machine is no longer part of it.
    const auto board = BoardContent();

    // The absence is a second longer than the cooking time, so the dish gets done while nobody is
    // there.
    ComeBackAfter(Dish(1)->CookingTime + 1);
    Run("wait 1 \n expect Fx_New");
    EXPECT_EQ(BoardContent(), board);
    EXPECT_EQ(AwaitOrder()->Elems.front().Unit->Index, orderedDish);
    EXPECT_EQ(Kitchen().GetTargetMachine(machine)->CookLevel, E_CookLevel::Cook);
    // The recipe level rises for a dish finished during the absence, but the cooking mission gets
    // no credit for it.
    EXPECT_EQ(Saved().GetRecipeLevel(), 1);
    EXPECT_EQ(Progress(E_SeasonPassMissionType::CookingFood), 0);
}

TEST_F(SeasonStageTest, WhatIsDraggedAroundOrIntoTheRefrigeratorSurvivesClosingTheApp) {
    const auto cell = [](int x, int y) {
        return Camera::WorldToScreenPoint(Board().GetCell(x, y)->GetNode()->Position());
    };
    const auto stored = [](E_CookLevel level) { return Saved().GetRefrigeratorData(level).Units.size(); };
    const Vec2 fridge = Camera::WorldToScreenPoint(Module().GetRefrigeratorPos());
    const Vec2Int spawner = Board().SpawnerSetting().front().Pos;
    CookAreaMachine* machine = StartCooking(1);
    game->Wait(Dish(1)->CookingTime + 1);

    game->Drag(cell(spawner.x - 1, spawner.y - 1), cell(3, 2));
    game->Wait(0.5f);
    // The refrigerator does not take this unit, so it stays at the cell it was dragged to before.
    // The next two drags do succeed and fill the two stores, one with a raw dish and one with a
    // cooked one.
    game->Drag(cell(3, 2), fridge);
    game->Drag(Camera::WorldToScreenPoint(Put(Dish(2))->GetRootPos()), fridge);
    game->Drag(Camera::WorldToScreenPoint(machine->GetPos()), fridge);
    // The key joins both coordinates as x times 1000 plus y, so 3002 is cell (3, 2).
    const std::map<int, int> board{{3002, Dish(0)->Index}};
    EXPECT_EQ(BoardContent(), board);

    // The running game is destroyed before a new one starts, so what is found afterwards must come
    // from saved data and not from memory.
    game.reset();
    Start();
    Enter(SEASON_STAGE);
    EXPECT_EQ(BoardContent(), board);
    EXPECT_EQ(stored(E_CookLevel::Merge), 1u);
    EXPECT_EQ(stored(E_CookLevel::Cook), 1u);
    // The cooked dish was dragged out of its machine, so no cooking entry may bring it back.
    EXPECT_TRUE(Saved().GetSeasonCookStatus().empty());
}

TEST_F(SeasonStageTest, AnUnreadableStartTimeCountsAsNow) {
    const int machine = StartCooking(1)->Identifier;
    // The start time is overwritten with text the loader cannot read. It then counts from the
    // return, so even an hour away leaves the dish uncooked.
    Saved().SaveCookStatus({machine, Dish(1)->Index, "10/3/2027 12:00 PM", 0});
    ComeBackAfter(3600);
    EXPECT_EQ(Kitchen().GetTargetMachine(machine)->CookLevel, E_CookLevel::Merge);
}

TEST_F(SeasonStageTest, EveryFewMergesBringACoin) {
    const int coin = GameScene::Inst->Data->GetUnitData(E_MergeType::Coin, 1)->Index;
    const auto coins = [coin] { return std::ranges::count(BoardContent(), coin, &std::pair<const int, int>::second); };
    for (int merges = 1; merges <= 2 * TableManager::Config_Setting->SeasonCoinMerge; ++merges) {
        Module().OnMergeSuccess({});
        // Whole-number division gives the expected count: if a coin came after 5 merges, 4 would
        // give 0, 5 would give 1 and 10 would give 2.
        EXPECT_EQ(coins(), merges / TableManager::Config_Setting->SeasonCoinMerge);
    }
}

TEST_F(SeasonStageTest, StoredDishesAreOfferedToOrdersOneByOneAlsoAfterAReturn) {
    const int dish = AwaitOrder()->Elems.front().Unit->Index;
    ASSERT_TRUE(Module().TryThrowToRefrigerator(E_CookLevel::Cook, dish));
    // A second dish that the order does not want is stored too, to show below that it is refused.
    ASSERT_TRUE(Module().TryThrowToRefrigerator(E_CookLevel::Cook, Dish(5)->Index));
    ComeBackAfter(10);
    const SellArea::OrderPtr order = AwaitOrder();

    IOrderReqItem* item = nullptr;
    // The stored dish has to be matched to the order again after the return, without being put in
    // once more.
    EXPECT_TRUE(Counter().TryGetMatchedReqItem(dish, true, E_OrderReqPriority::Fridge_Cooked, item));
    EXPECT_FALSE(Module().FrigeHandler.ProcessFridgeItemFromPopup(E_CookLevel::Cook, Dish(5)));
    EXPECT_TRUE(Module().FrigeHandler.ProcessFridgeItemFromPopup(E_CookLevel::Cook, TableManager::Merge->Find(dish)));
    EXPECT_TRUE(order->GetIsSuccessResult());

    Saved().RemoveRefrigeratorUnit(E_CookLevel::Cook,
                                   Saved().GetRefrigeratorData(E_CookLevel::Cook).Units.front().first, dish);
    // Asking for matched and then for unmatched items shows that the dish is gone altogether, not
    // just released from its order.
    for (const bool isMatched : {true, false})
        EXPECT_FALSE(Counter().TryGetMatchedReqItem(dish, isMatched, E_OrderReqPriority::Fridge_Cooked, item));
}

TEST_F(SeasonStageTest, TheTopRecipeClearsTheSeasonOnceAndPlayGoesOn) {
    const int top = GameScene::Inst->Data->GetUnitMaxLevel();
    EXPECT_TRUE(Module().SetNewRecipeLevel(top));
    Run("await UI_Popup_Season_Success");
    // The second call with the same level reports nothing new, so the season is not cleared again.
    EXPECT_FALSE(Module().SetNewRecipeLevel(top));
    EXPECT_EQ(State(), E_GameState::RUN);
}

TEST_F(SeasonStageTest, ASavedOrderThatCannotBeServedLeavesItsPlaceToANewCustomer) {
    AwaitOrder();
    const int customer = Saved().GetSeasonOrderStatus().at(0).CustomerIndex;
    // Each entry fails for one reason: a customer index of -1, a dish index of -1, or a dish
    // already given in full, 1 of 1. The valid dish is level 5, so the level 1 dish of a fresh
    // order cannot be mistaken for a restored one.
    const UD_SeasonOrder useless[] = {
        {0, -1, {{Dish(5)->Index, 0, 1}}}, {0, customer, {{-1, 0, 1}}}, {0, customer, {{Dish(5)->Index, 1, 1}}}};
    for (const UD_SeasonOrder& saved : useless) {
        Saved().SaveOrderStatus(saved);
        ComeBackAfter(10);
        EXPECT_EQ(AwaitOrder()->Elems.at(0).Unit, Dish(1));
        // An area's entry need not sit at the index of the same number in the saved list, so its
        // position is looked up first.
        const UD_SeasonOrder now = Saved().GetSeasonOrderStatus().at(Saved().GetTargetSeasonOrderIdx(0));
        EXPECT_EQ(now.Elements.at(0).Index, Dish(1)->Index);
    }
}

TEST_F(SeasonStageTest, TheClockStopsAtZeroWhenTheSeasonEndsDuringPlay) {
    // Comes back 10 seconds before the season ends, so that the 15 seconds of play below cross the
    // end.
    ComeBackAfter(TableUtil::GetThemeEndLeftTime(GameScene::Inst->StageData->Theme).TotalSeconds() - 10);
    const auto clock = [] { return Target::TextsOf(*Target::FindAll("SeasonTime").at(0)).at(0); };
    // Makes sure the clock still shows time left; otherwise the check after the wait would prove
    // nothing.
    EXPECT_NE(clock(), Util::GetSeasonTimeString(0));
    game->Wait(15);
    EXPECT_EQ(clock(), Util::GetSeasonTimeString(0));
    EXPECT_EQ(State(), E_GameState::RUN);
}

TEST_F(SeasonStageTest, APlayerOutOfEnergyIsLedToTheNextMainStage) {
    // Spends whatever energy there is, so that the spawn below opens the goods popup instead of
    // placing a unit.
    Goods().MinusGoods(E_Item::Energy, Goods().GetGoods(E_Item::Energy));
    Module().SpawnUnit(E_MergeType::Food, {});
    Run("await UI_Popup_Common_Goods\n tap UI_Popup_Common_Goods/Play\n await UI_Popup_Game_Enter 20");
    // The stage scene is gone by the time the enter popup is up. Its title belongs to stage 20118,
    // which SetUp saved.
    EXPECT_FALSE(GameScene::Inst);
    Run("expect UI_Popup_Game_Enter/Title \"Level 18\"\n tap UI_Popup_Game_Enter/Play\n await UI_Popup_Game_Mission "
        "20");
}

}  // namespace
