#pragma once

#include "ui/shop/passes/UIPopup_PassShop.h"

// Offers this month's pass. Its cells only picture the benefits, which follow from owning it.
class UIPopup_MonthlyPass_Shop : public UIPopup_PassShop {
    COMPONENT(UIPopup_MonthlyPass_Shop)

protected:
    void SetUI() override;
    void Purchase() override;

private:
    void UpdateTimer();
};
