/*
 * Rebuilds a season stage from the saved user data and then sets it running. SetStage restores the
 * dishes being cooked, then the merge board, then the orders with their customers, and opens the
 * HUD last. StartStage has to come after SetStage has finished, because the season clock and the
 * auto merge that it starts both write to that HUD. The restored customers link the two halves:
 * LoadOrders collects them in _loadedCustomers, and a game routine lets them arrive once their
 * assets are set.
 */
#include <set>

#include "app/TimeManager.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "game/board/GameField.h"
#include "game/board/GameUtil.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/kitchen/CookModule.h"
#include "game/kitchen/SellArea.h"
#include "game/kitchen/customers/Customer.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/kitchen/orders/SeasonOrder.h"
#include "game/stage/GameData.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/modules/SeasonStageModule.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/hud/UIBase_SeasonGame.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Season.h"

using namespace Game::Order;

namespace {

UserData_Season& Saved() {
    return *UserDataManager::Inst->Season;
}

// Never negative, though the clock may have been set back.
float SecondsSince(DateTime moment) {
    return static_cast<float>(
        std::max(0.0, (TimeManager::Inst->GetRealElapsedTimeAsDateTime() - moment).TotalSeconds()));
}

}  // namespace

Task<> SeasonStageModule::SetStage() {
    const int theme = GameScene::Inst->StageData->Theme;
    Saved().OnSeasonGameEnter(theme);
    // A new season starts without missions, and play counts only towards those that exist.
    Saved().SetNewMission();
    LoadCookArea();
    LoadMergeArea();
    LoadOrders();

    _seasonUI = co_await UIManager::Inst->ShowBaseUI<UIBase_SeasonGame>("UI_Base_SeasonGame", E_UIDir::Game,
                                                                        E_UICanvas::UI, {{"ThemeIndex", theme}});
    co_await UIManager::Inst->ShowPopupUI("UI_Base_SeasonGame_Top", E_UIDir::Game);
}

void SeasonStageModule::LoadCookArea() {
    for (const UD_SeasonCook& cook : Saved().GetSeasonCookStatus()) {
        CookAreaMachine* machine = GameScene::Inst->Field->Cook()->GetTargetMachine(cook.Identifier);
        const Table_Merge_Data* dish = TableManager::Merge->Find(cook.UnitIndex);
        // Time is added only to a dish that really started. An entry whose machine is not found,
        // or whose dish the stage module refuses, is skipped.
        if (!machine || !GameScene::Inst->StageModule->Process_StartCook(dish, machine)) continue;

        // A start time that cannot be parsed counts as no time passed, so only AddTime is applied.
        // A dish begun 40 seconds ago with an AddTime of 15 moves on by 55 seconds.
        const std::optional<DateTime> start = DateTime::ParseExact(cook.StartTime);
        machine->GetCookModule()->AddElapsedTime((start ? SecondsSince(*start) : 0) + static_cast<float>(cook.AddTime));
    }
}

void SeasonStageModule::LoadMergeArea() {
    MergeBoard& board = *GameScene::Inst->Field->Merge();
    // The types of spawner that the saved board has already placed, so that the second pass does
    // not add another of the same type.
    std::set<E_MergeType> spawners;
    for (const UD_SeasonBoard& saved : Saved().GetSeasonBoardStatus()) {
        const Table_Merge_Data* unit = TableManager::Merge->Find(saved.UnitIndex);
        if (!unit) continue;

        const Vec2Int cell = GameUtil::GetMergeUnitIndexFromIdentifier(saved.Identifier);
        if (unit->Level > 0) {
            board.PutNewUnit(unit, cell.x, cell.y, E_CookLevel::Merge);
        } else {
            board.PutSpawnerUnit(cell.x, cell.y, unit->Type);
            // The type is noted only if the cell is really filled. Otherwise the second pass still
            // puts the spawner at its default place.
            if (board.GetUnit(cell.x, cell.y)) spawners.insert(unit->Type);
        }
    }

    // A spawner is saved only once it has been moved.
    for (const MergeBoard::BoardSpawnerSetting& spawner : board.SpawnerSetting()) {
        if (spawner.MergeType == E_MergeType::None || spawners.contains(spawner.MergeType)) continue;
        // The settings count cells from 1 and the board counts from 0, so a Pos of 3, 1 is the
        // cell 2, 0.
        Vec2Int cell{spawner.Pos.x - 1, spawner.Pos.y - 1};
        // The search runs only when a restored unit already holds the spawner's own cell, so a
        // free cell is kept. If the search fails too, the spawner is left out.
        if (!board.GetUnit(cell.x, cell.y) || board.Func_SearchEmpty.GetEmptyIndexInOrder(cell))
            board.PutSpawnerUnit(cell.x, cell.y, spawner.MergeType);
    }
}

void SeasonStageModule::LoadOrders() {
    SellArea& counter = *GameScene::Inst->Field->Sell();
    _loadedCustomers.clear();
    for (const UD_SeasonOrder& saved : Saved().GetSeasonOrderStatus()) {
        std::vector<OrderElement> elements;
        for (const UD_SeasonOrderElement& element : saved.Elements) {
            const Table_Merge_Data* dish = TableManager::Merge->Find(element.Index);
            if (dish && GameScene::Inst->Data->GetUnitData(dish->Type, dish->Level))
                elements.emplace_back(static_cast<int>(elements.size()), dish->Type, dish->Level, element.Target,
                                      element.Count);
        }

        // A customer who wants nothing could never be served, and would hold the place for good.
        const auto isWanted = [](const OrderElement& element) { return element.ElemState == E_OrderElemState::Wait; };
        const Table_Customer_Data* kind = TableManager::Customer->Find(saved.CustomerIndex);
        // none_of is also true for an empty list, so an order whose dishes were all dropped is
        // skipped here as well.
        if (!kind || std::ranges::none_of(elements, isWanted)) continue;

        const Vec2 place = counter.GetCustomerLocalPos(saved.AreaIndex);
        Customer* customer = counter.Customers.GenerateCustomer(kind, place);
        if (!customer) continue;
        customer->SetLocalPosition(place);
        _loadedCustomers.push_back(customer);

        auto order = std::make_shared<SeasonOrder>();
        order->Init(saved.AreaIndex, kind->Type, std::move(elements));
        counter.RegisterOrder(order, customer);
    }
}

void SeasonStageModule::StartStage() {
    GameScene& scene = *GameScene::Inst;
    scene.SetGameState(E_GameState::RUN);
    // The callback returns true once the module is gone or nobody is left to wait for, and false
    // while restored customers remain.
    scene.Routine->StartGameRoutine(scene.Field->Sell(),
                                    [self = Handle(this)](float&) { return !self || !self->LetNextCustomerArrive(); });
    scene.StartCoroutine(RunSeasonClock());
    TryAutoMergeOnStart();
    FrigeHandler.OnGameStart();
    // What was bought just before the game was closed, with the upgrade popup still open, has not been built yet.
    scene.Effect->UpgradeResult_Run(0);
}

// False once nobody is left to wait for.
bool SeasonStageModule::LetNextCustomerArrive() {
    // Customers that were destroyed while waiting go first. They would keep the list from ever
    // becoming empty, and the search below would call into them.
    std::erase_if(_loadedCustomers, [](const Handle<Customer>& customer) { return !customer; });
    if (_loadedCustomers.empty()) return false;

    const auto ready =
        std::ranges::find_if(_loadedCustomers, [](Customer* customer) { return customer->IsAssetSet(); });
    // At most one customer arrives per call, and one whose assets are still missing does not hold
    // up the others. With three waiting and only the second ready, the second arrives and two
    // remain.
    if (ready != _loadedCustomers.end()) {
        (*ready)->SetIsArrive(true);
        _loadedCustomers.erase(ready);
    }
    // Still true after the last customer has been let in; the next call finds the list empty and
    // returns false.
    return true;
}

Routine SeasonStageModule::RunSeasonClock() {
    // The time left is read once and then counted down. The display is updated before the check,
    // so 2 seconds left shows 2, 1 and 0 before the clock ends, and a season already over shows 0
    // once.
    for (int left = TableUtil::GetThemeEndLeftTime(GameScene::Inst->StageData->Theme).WholeSeconds();; --left) {
        _seasonUI->UpdateSeasonDate(std::max(left, 0));
        if (left <= 0) co_return;
        co_await Seconds(1);
    }
}

void SeasonStageModule::TryAutoMergeOnStart() {
    // Takes up an auto merge that was running when the game was left. With a setting of 300
    // seconds and a start 120 seconds ago, 180 are left. SecondsSince is never negative, so the
    // rest cannot exceed the setting.
    const float left = static_cast<float>(TableManager::Config_Setting->SeasonAutoMergeTime) -
                       SecondsSince(Saved().AutoMergeStartTime);
    if (left <= 0) return;
    GameScene::Inst->Field->Merge()->AutoMerge.RunAutoMerge(
        left, Bind(_seasonUI, [hud = _seasonUI](float seconds) { hud->SetAutoMergeButton(true, seconds); }),
        Bind(_seasonUI, [hud = _seasonUI] { hud->SetAutoMergeButton(false, 0); }));
}
