#pragma once

#include "ui/framework/IUITop.h"
#include "ui/framework/UIBase.h"
#include "ui/ingame/hud/StatusBar.h"

class UIButton;

// The energy, coins and gems of a season stage. It lives among the popups, and rises above them when the goods change.
class UIBase_SeasonGame_Top : public UIBase, public IUITop {
    COMPONENT(UIBase_SeasonGame_Top)

public:
    using StatusBar = ::StatusBar;

    void OnUpdateGoods() override;
    Node* GetGoodsTransform(E_Item kind) const override;
    Node* TopHudTrans() const override { return GetNode(); }

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void OnClick_Energy();

    Handle<UIButton> _energyButton;
    StatusBar _energyStatus;
    StatusBar _coinStatus;
    StatusBar _gemStatus;
};
