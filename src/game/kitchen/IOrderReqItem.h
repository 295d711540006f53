#pragma once

#include "data/Enums.h"
#include "engine/core/Math.h"

// Anything that can serve an order: a machine's dish, a board unit, or something in the refrigerator.
class IOrderReqItem {
public:
    virtual ~IOrderReqItem() = default;

    // The `Index` of its Merge row, or 0 when it holds nothing.
    virtual int OrderReqItem_GetIndex() const = 0;

    // `None` keeps it out of the matching.
    virtual E_OrderReqPriority OrderReqItem_GetPriority() const = 0;
    virtual bool OrderReqItem_IsEnabled() const = 0;

    // Shows or hides its own check mark.
    virtual void OrderReqItem_SetIsMatch(bool isMatch) = 0;

    // What handing it over would yield now.
    virtual E_OrderGiveResult OrderReqItem_GetResult() const = 0;

    // It has been handed over, and gives up its unit.
    virtual void OrderReqItem_OnGiveOrderSuccess() = 0;

    // Whether the auto-serve boost may serve it.
    virtual bool OrderReqItem_IsListenAutoBoost() const = 0;

    // Where its flying icon starts.
    virtual Vec2 GetPos() const = 0;

    // Set by the counter while the item is reserved for an order.
    bool OrderReqItem_IsMatched = false;
};
