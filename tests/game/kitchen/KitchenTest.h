/*
 * Sets up a predictable kitchen for the tests that derive from it, by rewriting table rows before
 * the stage is entered. SetUp fixes the customer, patience and egg values, then a test makes its
 * own edits and calls Open, which writes the orders and enters the stage. After that the helpers
 * act on the running scene: they serve, cook, tap, retry, or read money, clips and visibility.
 * Table edits that shape the opening of the stage therefore have to come before Open or Enter.
 */
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/Camera.h"
#include "game/kitchen/BoostHandler.h"
#include "game/kitchen/ComboHandler.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/kitchen/orders/MainTimeOrder.h"
#include "game/stage/modules/MainStageModule.h"
#include "tests/game/stage/StageTest.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_Upgrade.h"

// A long Pancake Café stage in which every customer is the cat, waits 20 s, and orders the same. Its egg cooks in 2 s,
// burns 4 s later and costs 10.
class KitchenTest : public StageTest {
protected:
    static constexpr int STAGE = 20116;
    static constexpr int THEME = 201;
    static constexpr int CAT = 505;
    static constexpr int EGG = 10111;
    static constexpr int ROW_UPGRADE = 2011;
    static constexpr int MACHINE_UPGRADE = 2012;
    static constexpr int SEASON_STAGE = 70101;

    void SetUp() override {
        StageTest::SetUp();
        UserDataManager::Inst->Stage->SaveStageByIndex(STAGE);  // Past the free auto-serve, for the season too.
        Stage().EndValue = 1000;
        Stage().MissionValue = 100000;
        // Customers of type Default other than the cat become Unique. Open asks for Default
        // customers, so the cat is the one left to be drawn.
        for (const Table_Customer_Data& customer : TableManager::Customer->Rows()) {
            if (customer.Type == E_CustomerType::Default && customer.Index != CAT)
                Edit(&customer).Type = E_CustomerType::Unique;
        }
        Edit(TableManager::Customer->Find(CAT)).WaitTime = 20;
        Egg().CookingTime = 2;
        Egg().BurnigTime = 4;
        Egg().Price = 10;
    }

    // Opens the stage with orders for this many eggs.
    void Open(int eggs) {
        for (const Table_StageOrder_Data* row : *TableManager::StageOrder->Find(Stage().OrderId)) {
            // Lines up to the egg count want food and the rest want nothing: 2 eggs give Food,
            // Food, None.
            const auto type = [eggs](int line) { return line <= eggs ? E_MergeType::Food : E_MergeType::None; };
            Edit(row) = {row->Index, E_CustomerType::Default, type(1), 1, type(2), 1, type(3), 1};
        }
        Enter(STAGE);
    }

    void Retry() {
        GameScene::Inst->RestartGame();
        // START is awaited first, so that a RUN state left from the attempt before cannot end the
        // wait too early.
        AwaitState(E_GameState::START);
        AwaitState(E_GameState::RUN);
    }

    void TapAt(Vec2 world) { game->Tap(Camera::WorldToScreenPoint(world)); }

    // Hands an egg straight to the earliest order that wants one.
    static void ServeEgg() {
        SellArea::OrderPtr order;
        Game::Order::OrderElement* element = nullptr;
        // GiveOrder finds the order and the row, and ApplyGiveResult then carries out the serve. A
        // failed assertion returns from this helper alone, so order is not dereferenced but the
        // calling test runs on.
        ASSERT_TRUE(Counter().GiveOrder(EGG, E_OrderGiveResult::Success, order, element));
        order->ApplyGiveResult(element, E_OrderGiveResult::Success);
    }

    static CookAreaMachine& CookEgg(std::optional<float> seconds = std::nullopt) {
        // Bypasses the board and needs a free food machine, as the result is used without a null
        // check. Tests pass 0 seconds to get a dish that is ready at once.
        CookAreaMachine* machine = Kitchen().GetEmptyMachine(E_MergeType::Food);
        machine->GetCookModule()->TryRunCookProcess(machine, &Egg(), seconds);
        return *machine;
    }

    static Table_Stage_Data& Stage() { return Edit(TableManager::Stage->Find(STAGE)); }
    static Table_Merge_Data& Egg() { return Edit(TableManager::Merge->Find(EGG)); }
    static Table_Config_Setting& Config() { return Edit(TableManager::Config_Setting); }
    static BoostHandler& Boosts() { return *GameScene::Inst->Boost; }
    static GameEffectHandler& Effects() { return *GameScene::Inst->Effect; }
    // Valid in main stages alone: the reference cast throws std::bad_cast when the running stage
    // has another kind of module.
    static MainStageModule& Module() { return dynamic_cast<MainStageModule&>(*Rules().Module); }
    static int Earned() { return Module().Mission.GetMissionCount(E_StageMissionType::Money); }
    static void Buy(int group, int theme = THEME) { UserDataManager::Inst->Upgrade->UpdateUpgrade(theme, group, 1); }

    static std::string_view ClipOf(const Customer* customer) {
        return customer->GetNode()->GetComponentInChildren<Skeleton>()->CurrentClip();
    }

    static bool IsShown(const Component* root, std::string_view path) {
        return root->GetNode()->Find(path)->IsActiveInTree();
    }
};
