/*
 * Starts the game past its tutorial and gives stage tests short ways to reach a running stage,
 * wait for its states and look into its parts. The usual order is to edit table rows, call Enter,
 * and then drive the stage. Goods needs only a started game, while the board, kitchen, counter and
 * rules need an open stage.
 */
#pragma once

#include "data/TableManager.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/board/MergeUnit.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/kitchen/SellArea.h"
#include "game/kitchen/orders/Order.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "tests/playtest/StagePlayer.h"
#include "tests/support/GameTest.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

// A running stage, for a player who has the tutorial behind them.
class StageTest : public GameTest {
protected:
    void SetUp() override {
        options.settings.skipTutorial = true;
        Start();
    }

    // Lets a test set the terms that it depends on, whatever the balance of the day.
    template <class Row>
    static Row& Edit(const Row* row) {
        // The edit changes the shared row itself, so all later readers of that row see it. The
        // language allows such a write only if the row was not created const.
        return *const_cast<Row*>(row);
    }

    void Enter(int stageIndex) {
        StagePlayer(*game).Enter(stageIndex);
        AwaitState(E_GameState::RUN);
    }

    void AwaitState(E_GameState state, float seconds = 10) {
        game->Await([state] { return State() == state; }, EnumName(state), seconds);
    }

    // The order is looked up anew at each poll, and a place without a customer gives null, hence
    // the check before IsReady.
    SellArea::OrderPtr AwaitOrder(int place = 0) {
        const auto order = [place] { return Counter().GetOrderByAreaIndex(place); };
        game->Await([&] { return order() && order()->IsReady; }, "a customer", 30);
        return order();
    }

    // Nothing is cached, so these follow GameScene::Inst when a new scene takes its place. Without
    // a scene they would dereference null.
    static E_GameState State() { return GameScene::Inst->GameState(); }
    static StageProcess& Rules() { return *GameScene::Inst->StageModule; }
    static MergeBoard& Board() { return *GameScene::Inst->Field->Merge(); }
    static CookArea& Kitchen() { return *GameScene::Inst->Field->Cook(); }
    static SellArea& Counter() { return *GameScene::Inst->Field->Sell(); }
    static UserData_Goods& Goods() { return *UserDataManager::Inst->Goods; }

    // The Merge row on each occupied cell.
    static std::map<int, int> BoardContent() {
        std::map<int, int> content;
        Board().IterateMergeBoard([&](MergeUnit* unit) {
            content[unit->InputIndex()] = unit->MergeData()->Index;
            // False keeps the iteration going, so that no unit is left out.
            return false;
        });
        return content;
    }

    // Takes the first free cell and returns the unit as the board holds it, or null when the board
    // is full.
    static MergeUnit* Put(const Table_Merge_Data* unit) {
        Vec2Int cell;
        if (!Board().Func_SearchEmpty.GetEmptyIndexInOrder(cell)) return nullptr;
        Board().PutNewUnit(unit, cell.x, cell.y, E_CookLevel::Merge);
        return Board().GetUnit(cell.x, cell.y);
    }
};
