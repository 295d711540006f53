/*
 * Chooses the bot's next move from the state of the field. Decide first looks for a finished
 * machine, then goes through the waiting dishes in the order of hurry that the counter gives. A
 * dish already in a machine is left alone, one on the board is cooked if a machine is free, and
 * one that does not exist yet goes to WorkTowards, which merges or spawns. The Find methods return
 * pointers to the field's own objects, so nothing here owns them.
 */
#include "tools/simulator/SimulatorLogic.h"

#include <set>

#include "data/tables/StageRecords.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/SellArea.h"

using Game::Order::E_OrderElemState;
using Game::Order::OrderElement;

SimulatorLogic::Move SimulatorLogic::Decide() const {
    CookAreaMachine* finished = nullptr;
    _field.Cook()->IterateCookArea([&](CookAreaMachine* machine) {
        // Burnt food counts as finished too. The callback returns true as soon as it has a
        // machine, to end the walk.
        if (machine->CookLevel == E_CookLevel::Cook || machine->CookLevel == E_CookLevel::Burn) finished = machine;
        return finished != nullptr;
    });
    if (finished) return TapMachine{finished};

    const SellArea& counter = *_field.Sell();
    std::set<IOrderReqItem*> usedMachines;
    for (const SellArea::OrderPtr& order : counter.GetMostInHurryOrders()) {
        for (const OrderElement& element : order->Elems) {
            if (!order->IsReady || element.ElemState != E_OrderElemState::Wait) continue;

            const Table_Merge_Data& dish = *element.Unit;
            IOrderReqItem* item = nullptr;
            // A machine covers one element only. If two elements want the same dish and the lookup
            // gives the same machine for both, the first insert succeeds and skips its element;
            // the second fails, and that element is worked on.
            if (counter.TryGetMatchedReqItem(dish.Index, true, E_OrderReqPriority::CookMachine, item) &&
                usedMachines.insert(item).second)
                continue;
            // Returning here means that less urgent elements wait until this dish exists.
            if (!counter.TryGetMatchedReqItem(dish.Index, true, E_OrderReqPriority::MergeUnit, item))
                return WorkTowards(dish);
            // With no machine free for this type, the search goes on to the next element instead
            // of waiting for this one.
            if (_field.Cook()->GetEmptyMachine(dish.Type)) return Cook{item->GetPos()};
        }
    }
    return NoMove{};
}

SimulatorLogic::Move SimulatorLogic::WorkTowards(const Table_Merge_Data& dish) const {
    const MergeBoard& board = *_field.Merge();
    // Goes down from just below the dish, so the pair nearest to it is merged first: for level 4
    // it looks for two units of level 3, then 2, then 1. For a level 1 dish the loop does not run,
    // and the move is a spawn.
    for (int level = dish.Level - 1; level >= 1; --level) {
        std::vector<MergeUnit*> pair;
        board.IterateMergeBoard([&](MergeUnit* unit) {
            if (unit->IsMergeReady() && unit->MergeData()->Group == dish.Group && unit->MergeData()->Level == level)
                pair.push_back(unit);
            return pair.size() == 2;
        });
        if (pair.size() == 2) return Merge{pair[0], pair[1]};
    }
    // Only whether an empty cell exists matters; the cell itself is not used. A full board cannot
    // take a new unit, so a merge has to make room.
    if (Vec2Int cell; board.Func_SearchEmpty.GetEmptyIndexInOrder(cell)) return AddUnit{dish.Type};
    return JustMerge{};
}

MergeUnit* SimulatorLogic::FindCoin() const {
    MergeUnit* coin = nullptr;
    _field.Merge()->IterateMergeBoard([&](MergeUnit* unit) {
        if (unit->IsMergeReady() && unit->MergeData()->Type == E_MergeType::Coin) coin = unit;
        return coin != nullptr;
    });
    return coin;
}

MergeUnit* SimulatorLogic::FindSpawner(E_MergeType type) const {
    MergeUnit* spawner = nullptr;
    _field.Merge()->IterateMergeBoard([&](MergeUnit* unit) {
        // A spawner is known by its unit type and is not asked whether it is ready to merge,
        // unlike the units in the other searches.
        if (unit->UnitDataType() == MergeUnit::E_UnitType::Spawner && unit->MergeData()->Type == type) spawner = unit;
        return spawner != nullptr;
    });
    return spawner;
}

const MergableCombi* SimulatorLogic::HintedPair() const {
    const std::optional<MergableCombi>& pair = _field.Merge()->Effect_MergeInduce.RunningCombi();
    // The pair counts only while both its units are set. The pointer leads into the effect's own
    // value, so it should be used at once and not kept.
    return pair && pair->UnitA && pair->UnitB ? &*pair : nullptr;
}

// Each unit in hand covers one element. With 11 and 12 in hand and an order for 11 and 11, the
// first element strikes 11 from the list, the second finds none and is returned, and 12 remains.
OrderElement* SimulatorLogic::MostHurryOrderElem(std::vector<int>& unitIndexes) const {
    for (const SellArea::OrderPtr& order : _field.Sell()->GetMostInHurryOrders()) {
        OrderElement* fallback = nullptr;
        for (OrderElement& element : order->Elems) {
            if (!order->IsReady || element.ElemState != E_OrderElemState::Wait) continue;
            if (element.Unit->Type == E_MergeType::None) {
                // An element of type None is kept as a last resort: it is returned only if the
                // units in hand cover all the other waiting elements of its order, but still
                // before any later order.
                if (!fallback) fallback = &element;
                continue;
            }
            const auto held = std::ranges::find(unitIndexes, element.Unit->Index);
            if (held == unitIndexes.end()) return &element;
            unitIndexes.erase(held);
        }
        if (fallback) return fallback;
    }
    return nullptr;
}
