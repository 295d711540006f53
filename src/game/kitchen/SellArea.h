#pragma once

#include "app/CommonPool.h"
#include "app/OrderedSet.h"
#include "game/board/FieldRect.h"
#include "game/kitchen/IBoostListener.h"
#include "game/kitchen/IOrderReqItem.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/orders/Order.h"
#include "ui/ingame/field/UI_OrderList.h"

// The counter: its places, the customers at them, their orders and the widgets that show those. It knows every item
// that could serve an order, reserves one for each waiting element after every change, and brings the next customer
// when a place is free. Which order comes next is for the stage's rules to say.
class SellArea : public Component, public IBoostListener {
    COMPONENT(SellArea)

public:
    using OrderPtr = std::shared_ptr<Game::Order::Order>;

    static constexpr int MAX_CUSTOMER = 3;

    // How far beyond the edge of the view customers appear and vanish.
    static constexpr float CUSTOMER_OFFSET_X = 5;

    Task<> Init();
    void OnReset();
    // Opens the places and asks for the first order.
    void OnStageStart();

    // Orders and places. Places count from the left.
    void SetMaxCustomer();
    // Fills the first free place, with a new customer unless one is given.
    bool AddNewOrder(Customer* customer = nullptr);
    void RegisterOrder(const OrderPtr& order, Customer* customer);
    void ResetOrder();

    OrderPtr GetOrderByAreaIndex(int place) const;
    int GetCurrentOrderCount() const { return static_cast<int>(_currentOrders.size()); }
    int GetOrderReadyCount() const;
    // The least patient first.
    std::vector<OrderPtr> GetMostInHurryOrders() const;

    FieldRect* GetSellRect(int place) const { return _customerInputRects.Get(place); }
    bool OnInput_GetTargetAreaIndex(Vec2 position, int& place) const;
    void GetFullArea(Vec2& center, Vec2& size) const;
    Vec2 GetCustomerLocalPos(int place) const;

    // Matching and serving.
    void UpdateReqItem(IOrderReqItem* item);
    void UpdateOrderStatus();
    // Also finds raw units and machines that are still cooking.
    bool TryGetMatchedReqItem(int unitIndex, bool isMatched, E_OrderReqPriority priority, IOrderReqItem*& item) const;
    // To the earliest order that wants the unit. The element belongs to the order.
    bool GiveOrder(int unitIndex, E_OrderGiveResult result, OrderPtr& order, Game::Order::OrderElement*& element);
    void TryAutoServeReqItems(const std::vector<Handle<IOrderReqItem>>& items);
    bool IsOrderIncludeUnit(int unitIndex) const;

    void Boost_OnUpdate(E_BoostAttribute attribute, bool enabled, float value) override;
    void OnCameraSizeUpdate(Vec2 extraSize);

    void Check(std::vector<std::string>& problems) const override;

    CustomerHandler Customers;
    int StageMaxCustomers = MAX_CUSTOMER;

private:
    void OnOrderReady(Game::Order::Order* order);
    void OnOrderFinish(Game::Order::Order* order);
    void OnOrderRemove(Customer* customer) { AddNewOrder(customer); }

    float PlaceOffset(int place, float rowWidth) const;
    void UpdateOrderUIPosition(UI_OrderList* widget) const;
    void UpdateCustomerPoints();

    Handle<Node> _areaTr;
    Vec2 _customerBaseScale{1, 1};
    float _customerSpeed = 0;
    float _customerAreaWidth = 0;
    float _customerLocalYPos = 0;
    float _orderUIAreaWidth = 0;
    float _orderUILocalYPos = 0;

    // Ceilings that hold unless the screen is well taller than the reference: a world height and an anchored one.
    float _areaClampedYPos = 0;
    float _orderUIClampedAnchorYPos = 0;

    CommonPool<UI_OrderList> _orderUIPool;
    Handle<FieldRect> _customerAreaRect;
    Handle<FieldRect> _customerInputBaseRect;
    CommonPool<FieldRect> _customerInputRects;
    std::vector<OrderPtr> _currentOrders;
    OrderedSet<Handle<IOrderReqItem>> _orderReqItems;
    bool _isAutoServeProcessing = false;
    bool _isClampPosByHorizontalSize = false;
    Vec2 _authoredLocalPos;
};
