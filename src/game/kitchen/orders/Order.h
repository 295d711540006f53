#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/kitchen/orders/OrderElement.h"
#include "game/stage/IFailTypeListener.h"

class Customer;
class FieldRect;
class UI_OrderList;
struct Table_Customer_Data;

namespace Game::Order {

// `Cleared_Like` is a quick clear on a stage that counts likes.
NAMED_ENUM(E_OrderResult, int32_t, None, Cleared, Cleared_Like, TimeOut);

// How far a timed order's patience has run: past a half, and past three quarters.
NAMED_ENUM(E_OrderState, int32_t, Default, Warning, Danger);

// What one customer wants. An order becomes ready when its customer arrives, takes units one at a time, pays for each,
// and finishes once. Orders are made with std::make_shared: one leaves the counter while dishes may still be flying to
// it, and by then its widget and its customer may be gone.
class Order : public Object, public IFailTypeListener, public std::enable_shared_from_this<Order> {
public:
    using OrderEventDelegate = std::function<void(Order*)>;
    using OrderCustomerEventDelegate = std::function<void(::Customer*)>;
    using OrderStateDelegate = std::function<void(E_OrderState)>;

    // Numbers the elements by their position, and drops those without a unit.
    void Init(int index, E_CustomerType customerType, std::vector<OrderElement> elements,
              OrderStateDelegate onState = nullptr);
    void SetCustomer(::Customer* customer);
    void SetRect(::FieldRect* rect);
    void Start();
    void SetReady();
    void SetUI(UI_OrderList* widget);

    // A serve has two steps: the unit is handed over, and it is paid for when it has arrived.
    bool TryGiveOrder(int unitIndex, E_OrderGiveResult result, OrderElement*& element);
    void ApplyGiveResult(OrderElement* element, E_OrderGiveResult result);

    int GetPrice(const Table_Merge_Data* unit) const;
    int GetTip() const;

    bool TryClear();
    void Finish(E_OrderResult result);
    bool GetIsSuccessResult() const;

    // The lower half of its place, where the customer stands.
    bool Fail_TryGetArea(Vec2& position, Vec2& size) override;

    // The seconds of patience left; 0 for an order that has no limit.
    virtual float GetHurryPriority() const { return 0; }
    virtual void OnUseManualBoost(E_BoostAttribute, float /*value*/) {}

    int Index = 0;  // Its place at the counter.
    E_OrderResult OrderResult = E_OrderResult::None;
    E_CustomerType CustomerType = E_CustomerType::None;
    std::vector<OrderElement> Elems;
    bool IsReady = false;
    Handle<UI_OrderList> UI;
    Handle<::Customer> Customer;
    Handle<::FieldRect> FieldRect;

    OrderEventDelegate OnOrderReady;
    OrderEventDelegate OnOrderFinish;
    // The place may take its next order, for this customer or else for a new one.
    OrderCustomerEventDelegate OnMakeNextOrder;
    OrderStateDelegate OnOrderStats;

protected:
    Order() = default;

    virtual void OnReady() {}
    virtual void OnGive() {}
    virtual void OnOrderLeftAfterGive() {}
    virtual void OnExit() {}
    virtual E_OrderResult GetOrderClearResult() const { return E_OrderResult::Cleared; }

    void OnOffTimeBar(bool isOn);
    float GetCostumeBuffValue(E_CustomerBuffType type) const;

    // After a moment the customer walks out and the place takes a new one.
    void SendCustomerAway();

    const Table_Customer_Data* _customerData = nullptr;
};

}  // namespace Game::Order
