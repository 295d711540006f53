#pragma once

#include "ui/shop/passes/UIPopup_PassShop.h"

// Offers the season's pass. Its cells only picture the benefits, which follow from owning it.
class UIPopup_SeasonPass_Shop : public UIPopup_PassShop {
    COMPONENT(UIPopup_SeasonPass_Shop)

protected:
    void SetUI() override;
    void Purchase() override;

private:
    void UpdateTimer();
    double GetRemainSeasonSeconds() const;

    const Table_Theme_Data* _thme_Data = nullptr;
};
