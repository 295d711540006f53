#pragma once

#include "app/AnimatorHandler.h"
#include "game/kitchen/orders/Order.h"
#include "ui/ingame/field/UI_OrderList_Element.h"

class Slider;

// The speech bubble of one order: the wanted units, the patience bar and what each serve earned. It is pooled by the
// counter and driven by its order.
class UI_OrderList : public Component {
    COMPONENT(UI_OrderList)

public:
    using OrderUIDelegate = std::function<void(UI_OrderList*)>;

    void Init() { RectTr = GetNode(); }
    void SetOrder(Game::Order::Order* order);

    // Parts from its order, which can then no longer reach it.
    void ReleaseOrder();

    void RefreshOrderElements() const { _orderElements.Refresh(); }
    void Execute(const UIList<UI_OrderList_Element>::RowAction& action) const { _orderElements.Execute(action); }

    void OnOffTimeBar(bool isShown);
    void SetTimeBarColor(Game::Order::E_OrderState state);
    void SetTimeBarValue(float left, float maximum);
    void OnOffBoostEffect(bool isShown);

    // Marks how far the bar may fall before the like is lost.
    void SetLike(float rate);

    // In the world.
    Vec2 GetLikePos() const { return _likeTr->Position(); }
    Vec2 GetOrderElemPos(int index) const;

    void OnOrderElemFinish(int amount, bool isOrderFinished);

    // A finished order's earnings have been shown.
    OrderUIDelegate KillEvent;
    Handle<Node> RectTr;
    int AreaIndex = 0;
    int LastColorIndex = -1;

private:
    Handle<Node> _orderListBaseObj;
    UIList<UI_OrderList_Element> _orderElements;
    Handle<Slider> _timerSlider;
    Handle<Image> _timerBarBg;
    std::vector<Color> _barColors;  // By E_OrderState.
    Handle<Node> _boostEffect;
    Handle<Node> _likeTr;
    Handle<Node> _dangerObj;
    Handle<Node> _earnEffectObj;
    Handle<Text> _earnEffectText;
    AnimatorHandler _earnEffectAnimator;
    Handle<Game::Order::Order> _order;
};
