/*
 * Runs the places of the counter from the first order to the replacement of finished ones.
 * AddNewOrder takes the lowest free place, has an order generated for it and registers the order
 * with a customer; from then on the order's callbacks drive the flow. A ready order gets a widget
 * and starts the wait for the next one, a finished order leaves the list, and a customer who stays
 * is given a new order. Init fills the pools that the other calls draw on, so it has to finish
 * first. Rects, customers and widgets are spread by the same formula, which depends on
 * StageMaxCustomers.
 */
#include "game/kitchen/SellArea.h"

#include "data/ConfigData.h"
#include "data/TableManager.h"
#include "engine/scene/Camera.h"
#include "game/kitchen/BoostHandler.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using Game::Order::E_OrderResult;
using Game::Order::Order;

REGISTER_COMPONENT(SellArea, Component, _customerBaseScale, _customerSpeed, _customerAreaWidth, _customerLocalYPos,
                   _orderUIAreaWidth, _orderUILocalYPos, _areaClampedYPos, _orderUIClampedAnchorYPos, _customerAreaRect,
                   _customerInputBaseRect)

namespace {

// Just above the HUD, and below the popups.
constexpr int ORDER_UI_LAYER = 1001;

}  // namespace

Task<> SellArea::Init() {
    _areaTr = GetNode();
    _authoredLocalPos = _areaTr->LocalPosition();

    const std::string widgetName = GameScene::Inst->StageModule->Module->GetOrderUIResourceName();
    const Handle<UI_OrderList> widget =
        co_await UIManager::Inst->LoadFieldUI<UI_OrderList>(widgetName, ORDER_UI_LAYER, {});
    const auto setUpWidget = [this](UI_OrderList* made) {
        made->Init();
        // A widget returns to the pool through this event, except for those of timed-out orders,
        // which OnOrderFinish pushes back itself.
        made->KillEvent = Bind(this, [this](UI_OrderList* finished) { _orderUIPool.Push(finished); });
    };
    _orderUIPool.Init(widget.Get(), setUpWidget, nullptr, &UI_OrderList::ReleaseOrder);
    _customerInputRects.Init(_customerInputBaseRect.Get());

    const Handle<Customer> customer =
        co_await ResourceManager::Inst->GetPrefabAsset<Customer>("Game/Content/Customer", _areaTr);
    // It was loaded at the origin of the world, but walks in the counter's space.
    if (customer) customer->GetNode()->SetLocalPosition({});
    // As many may be walking out as are walking in.
    Customers.Init(customer, _areaTr, 2 * StageMaxCustomers, _customerSpeed, _customerBaseScale);
    GameScene::Inst->AddCameraUpdateEvent(this, [this](Vec2 extraSize) { OnCameraSizeUpdate(extraSize); });
}

void SellArea::OnReset() {
    _orderUIPool.PushAll();
    Customers.KillAllCustomers();
    ResetOrder();
}

void SellArea::OnStageStart() {
    SetMaxCustomer();
    AddNewOrder();
}

// The auto-serve flag is cleared along with the lists because UpdateOrderStatus does nothing while
// it is set.
void SellArea::ResetOrder() {
    _currentOrders.clear();
    _orderReqItems.Clear();
    _isAutoServeProcessing = false;
    GameScene::Inst->Boost->AddBoostListener(this);
}

// All rects go back before they are popped anew, so that a rect's index in the pool is its place;
// GetSellRect and OnInput_GetTargetAreaIndex rely on that.
void SellArea::SetMaxCustomer() {
    StageMaxCustomers = GameScene::Inst->StageModule->Module->GetMaxCustomersOnField();
    _customerInputRects.PushAll();
    for (int place = 0; place < StageMaxCustomers; ++place) {
        Node* rect = _customerInputRects.Pop()->GetNode();
        rect->SetPosition({PlaceOffset(place, _customerAreaWidth), rect->Position().y});
    }
}

bool SellArea::AddNewOrder(Customer* customer) {
    // With places 0 and 2 taken this gives 1. With 0, 1 and 2 taken it stops at 3, which the test
    // against StageMaxCustomers turns down before any order is generated.
    int place = 0;
    while (GetOrderByAreaIndex(place)) ++place;
    OrderPtr order;
    if (place >= StageMaxCustomers || !GameScene::Inst->StageModule->GenerateOrder(place, order)) return false;

    // A customer passed in is kept whatever type the order names; only a new one is made to match
    // it.
    if (!customer) customer = Customers.GenerateCustomer(order->CustomerType, GetCustomerLocalPos(place));
    RegisterOrder(order, customer);
    return customer != nullptr;
}

// The callbacks are set and the order is in the list before Start, so a report that comes from
// inside Start already finds everything in place. Without a customer the order is not registered,
// and AddNewOrder returns false.
void SellArea::RegisterOrder(const OrderPtr& order, Customer* customer) {
    if (!order || !customer) return;
    order->SetCustomer(customer);
    customer->SetCustomerIndex(order->Index);
    order->SetRect(GetSellRect(order->Index));
    order->OnOrderReady = Bind(this, [this](Order* ready) { OnOrderReady(ready); });
    order->OnOrderFinish = Bind(this, [this](Order* finished) { OnOrderFinish(finished); });
    order->OnMakeNextOrder = Bind(this, [this](Customer* staying) { OnOrderRemove(staying); });
    _currentOrders.push_back(order);
    order->Start();
}

void SellArea::OnOrderReady(Order* order) {
    UI_OrderList* widget = _orderUIPool.Pop();
    // The matching passes over orders that have no widget, so this must come before
    // UpdateOrderStatus.
    order->SetUI(widget);
    UpdateOrderUIPosition(widget);
    UpdateOrderStatus();

    const float delay = TutorialManager::Inst->IsProgressTutorial() ? ConfigData::TutorialCustumerDelayTime
                                                                    : TableManager::Config_Setting->CustomerVisitTime;
    // Each ready order starts one such wait, so customers come one after another instead of
    // filling the counter at once. If no place is free when the wait ends, AddNewOrder changes
    // nothing.
    GameScene::Inst->Routine->StartGameRoutine(this, [this, delay](float& elapsed) {
        if (elapsed < delay) return false;
        TutorialManager::Inst->WaitTutorial(0);
        AddNewOrder();
        return true;
    });
}

void SellArea::OnOrderFinish(Order* order) {
    std::erase_if(_currentOrders, [order](const OrderPtr& current) { return current.get() == order; });
    // The widget of a cleared order stays until it has shown what was earned.
    if (order->OrderResult == E_OrderResult::TimeOut) _orderUIPool.Push(order->UI);
    // The finished order is out of the list by now, so items that were reserved for it can go to
    // the orders that remain.
    UpdateOrderStatus();
}

SellArea::OrderPtr SellArea::GetOrderByAreaIndex(int place) const {
    const auto found =
        std::ranges::find_if(_currentOrders, [place](const OrderPtr& order) { return order->Index == place; });
    return found == _currentOrders.end() ? nullptr : *found;
}

int SellArea::GetOrderReadyCount() const {
    return static_cast<int>(
        std::ranges::count_if(_currentOrders, [](const OrderPtr& order) { return order->IsReady; }));
}

// Sorts a copy, since the matching and GiveOrder depend on _currentOrders staying in the order of
// registration. Equal priorities keep that order too.
std::vector<SellArea::OrderPtr> SellArea::GetMostInHurryOrders() const {
    std::vector<OrderPtr> orders = _currentOrders;
    std::stable_sort(orders.begin(), orders.end(), [](const OrderPtr& a, const OrderPtr& b) {
        return a->GetHurryPriority() < b->GetHurryPriority();
    });
    return orders;
}

// When this returns false, place is negative and must not be used as an index.
bool SellArea::OnInput_GetTargetAreaIndex(Vec2 position, int& place) const {
    place =
        _customerInputRects.FindIndex([position](FieldRect* rect) { return rect->GetIsContainByWorldPos(position); });
    return place >= 0;
}

void SellArea::GetFullArea(Vec2& center, Vec2& size) const {
    center = _customerAreaRect->GetRectPos();
    size = {_customerAreaRect->SIZE_X, _customerAreaRect->SIZE_Y};
}

Vec2 SellArea::GetCustomerLocalPos(int place) const {
    return {PlaceOffset(place, _customerAreaWidth), _customerLocalYPos};
}

// Spreads the places evenly about the middle: a row 6 wide with three places gives -3, 0 and 3. A
// single place sits in the middle, which also avoids dividing by zero.
float SellArea::PlaceOffset(int place, float rowWidth) const {
    if (StageMaxCustomers < 2) return 0;
    return rowWidth * (static_cast<float>(place) / static_cast<float>(StageMaxCustomers - 1) - 0.5f);
}

void SellArea::OnCameraSizeUpdate(Vec2 extraSize) {
    _isClampPosByHorizontalSize = extraSize.x <= 1;
    // Starting again from the authored position keeps an earlier clamp from lasting after the view
    // has changed back.
    _areaTr->SetLocalPosition(_authoredLocalPos);
    // Never upwards: that would lift the customers off a counter that has gone down with the field's bottom anchor.
    if (const Vec2 position = _areaTr->Position(); _isClampPosByHorizontalSize && position.y > _areaClampedYPos) {
        _areaTr->SetPosition({position.x, _areaClampedYPos});
    }

    // Widgets are placed relative to the area's world position, so they follow only after the area
    // has been moved.
    _orderUIPool.Execute([this](UI_OrderList* widget) { UpdateOrderUIPosition(widget); });
    UpdateCustomerPoints();
}

void SellArea::UpdateOrderUIPosition(UI_OrderList* widget) const {
    if (!widget) return;
    Node& node = *widget->RectTr;
    node.SetPosition(_areaTr->Position() + Vec2{PlaceOffset(widget->AreaIndex, _orderUIAreaWidth), _orderUILocalYPos});
    // The widget is placed in world space, but its ceiling is an anchored height, so the anchored
    // position is read back after the move.
    const Vec2 anchored = node.AnchoredPosition();
    if (_isClampPosByHorizontalSize && anchored.y > _orderUIClampedAnchorYPos) {
        node.SetAnchoredPosition({anchored.x, _orderUIClampedAnchorYPos});
    }
}

void SellArea::UpdateCustomerPoints() {
    // Half the visible width plus the margin: a view 10 wide puts the points 10 from the middle, 5
    // beyond its edge.
    Customers.UpdateCustomerPoints(CUSTOMER_OFFSET_X + Camera::VisibleWorld().Width() / 2, _customerLocalYPos);
}

void SellArea::Check(std::vector<std::string>& problems) const {
    if (_customerSpeed <= 0) problems.emplace_back("customerSpeed must be above 0, or no customer ever arrives");
}
