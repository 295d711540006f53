#pragma once

#include "ui/framework/IUITop.h"
#include "ui/framework/UIBase.h"

class UIButton;
class UIText;

// The lobby's goods bar: hearts with the time to the next one, coins and gems.
class UIBase_Main_Top : public UIBase, public IUITop {
    COMPONENT(UIBase_Main_Top)

public:
    Node* GetGoodsTransform(E_Item kind) const override;
    Node* TopHudTrans() const override;

    void RefreshGoodsUI();
    void OnUpdateGoods() override;

protected:
    void OnUIInit() override;

private:
    Routine CountDownHearts();

    // Whether there is anything to count down.
    bool UpdateHeartDisplay();

    Handle<UIText> _heartText;
    Handle<UIText> _moneyText;
    Handle<UIText> _gemText;
    Handle<UIText> _timeText;
    Handle<UIButton> _heartButton;
    Handle<UIButton> _coinButton;
    Handle<UIButton> _diamondButton;
    Task<> _heartRoutine;
};
