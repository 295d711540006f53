#pragma once

#include "engine/core/Object.h"
#include "game/kitchen/IOrderReqItem.h"

// A unit in the season's refrigerator, as the counter sees it. It can be matched to an order, but only the player can
// take it out.
class SeasonFridgeItem : public Object, public IOrderReqItem {
public:
    SeasonFridgeItem(E_CookLevel cookLevel, int unitIndex) : CookLevel(cookLevel), UnitIndex(unitIndex) {}

    void OnRemoved() { IsAvailable = false; }

    int OrderReqItem_GetIndex() const override { return UnitIndex; }
    bool OrderReqItem_IsEnabled() const override { return IsAvailable; }
    void OrderReqItem_SetIsMatch(bool) override {}
    E_OrderGiveResult OrderReqItem_GetResult() const override { return E_OrderGiveResult::Success; }
    void OrderReqItem_OnGiveOrderSuccess() override {}
    bool OrderReqItem_IsListenAutoBoost() const override { return false; }
    Vec2 GetPos() const override { return {}; }

    E_OrderReqPriority OrderReqItem_GetPriority() const override {
        if (CookLevel == E_CookLevel::Cook) return E_OrderReqPriority::Fridge_Cooked;
        return CookLevel == E_CookLevel::Merge ? E_OrderReqPriority::Fridge_Dough : E_OrderReqPriority::None;
    }

    const E_CookLevel CookLevel;
    const int UnitIndex;
    bool IsAvailable = true;
};
