// The counter's matching and serving; its places, orders and customers are in SellArea.cpp.

#include "data/tables/StageRecords.h"
#include "game/kitchen/BoostHandler.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"

using Game::Order::E_OrderElemState;
using Game::Order::OrderElement;

namespace {

// Keeps the flag that TryGetMatchedReqItem reads in step with the mark the player sees.
void MarkItem(IOrderReqItem& item, bool isMatched) {
    item.OrderReqItem_IsMatched = isMatched;
    item.OrderReqItem_SetIsMatch(isMatched);
}

// Removes the first item that holds the unit from the list.
IOrderReqItem* TakeItem(std::vector<IOrderReqItem*>& items, int unitIndex) {
    // The caller has sorted the list by priority, so the first hit is the preferred one. Taking it
    // out keeps one item from being reserved for two elements.
    const auto found = std::ranges::find(items, unitIndex, &IOrderReqItem::OrderReqItem_GetIndex);
    if (found == items.end()) return nullptr;
    IOrderReqItem* item = *found;
    items.erase(found);
    return item;
}

}  // namespace

// An enabled item asks for a new matching even if it was known already, as it may hold another
// unit now. A disabled one does so only if it was in the set.
void SellArea::UpdateReqItem(IOrderReqItem* item) {
    if (!item || item->OrderReqItem_GetPriority() == E_OrderReqPriority::None) return;
    if (item->OrderReqItem_IsEnabled()) {
        _orderReqItems.Add(item);
    } else if (!_orderReqItems.Remove(item)) {
        return;
    }
    UpdateOrderStatus();
}

// Reserves greedily: orders in the order of registration, their elements row by row, and for each
// the first fitting item by priority. If two ready orders wait for unit 7 and one item holds it,
// the earlier order gets the item and the later one's row shows no check mark.
void SellArea::UpdateOrderStatus() {
    if (_isAutoServeProcessing) return;

    std::vector<IOrderReqItem*> unmatched;
    for (IOrderReqItem* item : _orderReqItems) {
        if (item) unmatched.push_back(item);
    }
    std::stable_sort(unmatched.begin(), unmatched.end(), [](const IOrderReqItem* a, const IOrderReqItem* b) {
        return a->OrderReqItem_GetPriority() < b->OrderReqItem_GetPriority();
    });

    // Handles instead of plain pointers, because serving one item may do away with another further
    // down the list.
    std::vector<Handle<IOrderReqItem>> readyItems;
    for (const OrderPtr& order : _currentOrders) {
        if (!order->IsReady || !order->UI) continue;
        order->UI->Execute([&](int index, UI_OrderList_Element* row) {
            const OrderElement& element = order->Elems[index];
            if (element.ElemState != E_OrderElemState::Wait) return;
            IOrderReqItem* item = TakeItem(unmatched, element.Unit->Index);
            row->OnOffCheckMarks(item != nullptr);
            if (!item) return;
            MarkItem(*item, true);
            if (item->OrderReqItem_GetResult() == E_OrderGiveResult::Success) readyItems.emplace_back(item);
        });
    }
    // Only items left over are unmarked, so one that stays reserved does not lose its mark in
    // between.
    for (IOrderReqItem* item : unmatched) MarkItem(*item, false);

    // Serving waits until the loop over the orders is done, since it can finish an order and so
    // remove it from _currentOrders.
    if (GameScene::Inst->Boost->IsBoostRunning(E_BoostAttribute::AutoServe)) TryAutoServeReqItems(readyItems);
}

void SellArea::TryAutoServeReqItems(const std::vector<Handle<IOrderReqItem>>& items) {
    // Every item that is served asks for a new matching; one at the end does for all.
    _isAutoServeProcessing = true;
    bool hasServed = false;
    for (IOrderReqItem* item : items) {
        if (item && GameScene::Inst->StageModule->Process_AutoServe(item)) hasServed = true;
    }
    _isAutoServeProcessing = false;
    // The new matching may find more to serve and come back here; the rounds end when one serves
    // nothing.
    if (hasServed) UpdateOrderStatus();
}

bool SellArea::TryGetMatchedReqItem(int unitIndex, bool isMatched, E_OrderReqPriority priority,
                                    IOrderReqItem*& item) const {
    const auto found = std::ranges::find_if(_orderReqItems, [&](const IOrderReqItem* candidate) {
        return candidate && candidate->OrderReqItem_GetIndex() == unitIndex &&
               candidate->OrderReqItem_IsMatched == isMatched && candidate->OrderReqItem_GetPriority() == priority;
    });
    item = found == _orderReqItems.end() ? nullptr : found->Get();
    return item != nullptr;
}

bool SellArea::GiveOrder(int unitIndex, E_OrderGiveResult result, OrderPtr& order, OrderElement*& element) {
    order = nullptr;
    element = nullptr;
    if (result != E_OrderGiveResult::Success) return false;
    // The candidate is a copy of the shared pointer, so the order outlives its removal from the
    // list should TryGiveOrder finish it. The loop is left right after a success and does not
    // touch the list again. The caller needs the order as well, because it owns the element.
    for (OrderPtr candidate : _currentOrders) {
        if (candidate->IsReady && candidate->TryGiveOrder(unitIndex, result, element)) {
            order = std::move(candidate);
            return true;
        }
    }
    return false;
}

bool SellArea::IsOrderIncludeUnit(int unitIndex) const {
    const auto isWaiting = [unitIndex](const OrderElement& element) { return element.IsWaitingFor(unitIndex); };
    return std::ranges::any_of(_currentOrders, [&](const OrderPtr& order) {
        return order->IsReady && std::ranges::any_of(order->Elems, isWaiting);
    });
}

void SellArea::Boost_OnUpdate(E_BoostAttribute attribute, bool enabled, float) {
    // A retry restarts the boosts while the dishes and orders of the last attempt are still here.
    if (GameScene::Inst->GameState() == E_GameState::RESET) return;
    // Serves what was ready before the boost began. Its end needs no step here, because each
    // matching asks whether the boost is running.
    if (attribute == E_BoostAttribute::AutoServe && enabled) UpdateOrderStatus();
}
