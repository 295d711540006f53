/*
 * Displays one order at a time and is reused for the next. SetOrder links the rows to the order's
 * elements and clears what the last order left; the order's state then drives the bar, the marks
 * and the earnings. When the order is finished, the bubble hides, the earnings animation plays out
 * and KillEvent tells the owner that the widget is free.
 */
#include "ui/ingame/field/UI_OrderList.h"

#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"

using Game::Order::E_OrderState;

REGISTER_COMPONENT(UI_OrderList, Component, _orderListBaseObj, _orderElements, _timerSlider, _timerBarBg, _barColors,
                   _boostEffect, _likeTr, _dangerObj, _earnEffectObj, _earnEffectText, _earnEffectAnimator)

void UI_OrderList::SetOrder(Game::Order::Order* order) {
    _order = order;
    _orderListBaseObj->SetActive(true);
    AreaIndex = order->Index;
    // Lets the new order's first state set the colour even if it equals the last order's final
    // one.
    LastColorIndex = -1;
    // The first callback sets up a row, the second reads the live counts at each refresh. The
    // second is bound to the order because it outlasts this call.
    _orderElements.Set(
        static_cast<int>(order->Elems.size()),
        [order](int index, UI_OrderList_Element* row) { row->Set(order->Elems[index].Unit); },
        Bind(order, [order](int index, UI_OrderList_Element* row) {
            const Game::Order::OrderElement& element = order->Elems[index];
            row->Refresh(element.Unit, element.CurrentCount, element.TargetCount);
        }));
    for (Node* extra : {_boostEffect, _likeTr, _dangerObj, _earnEffectObj}) extra->SetActive(false);
}

void UI_OrderList::ReleaseOrder() {
    // Clears both directions of the link; a second call finds null and does nothing.
    if (Game::Order::Order* order = std::exchange(_order, nullptr)) order->UI = nullptr;
}

void UI_OrderList::OnOffTimeBar(bool isShown) {
    _timerSlider->SetActive(isShown);
}

void UI_OrderList::SetTimeBarColor(E_OrderState state) {
    const int index = static_cast<int>(state);
    // Skips a repeated state and one that has no colour, so the bar is recoloured only on a
    // change.
    if (index < 0 || index == LastColorIndex || index >= std::ssize(_barColors)) return;
    _timerBarBg->SetColor(_barColors[index]);
    LastColorIndex = index;
    // Stays on until the next SetOrder, as no other state turns it off.
    if (state == E_OrderState::Danger) _dangerObj->SetActive(true);
}

void UI_OrderList::SetTimeBarValue(float left, float maximum) {
    // An expired or zero patience shows an empty bar, and the check avoids dividing by zero.
    _timerSlider->SetValue(left > 0 && maximum > 0 ? left / maximum : 0);
}

void UI_OrderList::OnOffBoostEffect(bool isShown) {
    _boostEffect->SetActive(isShown);
}

void UI_OrderList::SetLike(float rate) {
    // By its anchor, because the bar shortens as the rows are served.
    Placement placement = _likeTr->GetPlacement();
    // Both anchors get the same height, measured down from the top: a rate of 0.25 puts the mark
    // at 0.75.
    placement.anchorMin.y = placement.anchorMax.y = 1 - Clamp01(rate);
    _likeTr->SetPlacement(placement);
    _likeTr->SetActive(true);
}

Vec2 UI_OrderList::GetOrderElemPos(int index) const {
    const UI_OrderList_Element* row = _orderElements.GetItem(index);
    // Without such a row, the widget's own position stands in.
    return row ? row->GetCenterPos() : GetNode()->Position();
}

void UI_OrderList::OnOrderElemFinish(int amount, bool isOrderFinished) {
    _earnEffectText->SetText(std::to_string(amount));
    // Showing it anew replays its animation.
    _earnEffectObj->SetActive(false);
    _earnEffectObj->SetActive(true);
    if (!isOrderFinished) return;
    // Hides only the bubble; the widget itself must stay active until the earnings animation
    // completes.
    _orderListBaseObj->SetActive(false);
    _earnEffectAnimator.SetAnimCompleteAction(this, [this] { Invoke(KillEvent, this); });
}
