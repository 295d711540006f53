#pragma once

#include "data/tables/Records.h"
#include "ui/framework/UIPopup.h"
#include "ui/shop/rows/PackageItem.h"

// What the offers of the three passes share: a list of what comes with the pass, and a button that works once.
//
// Open parameter: "Table_SeasonPassCtrl_Data" (const Table_SeasonPassCtrl_Data*), the pass on offer.
class UIPopup_PassShop : public UIPopup {
    COMPONENT(UIPopup_PassShop)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

    virtual void SetUI() = 0;
    // Records the pass, and refreshes its badge.
    virtual void Purchase() = 0;

    static PackageRows PackagesOf(const Table_SeasonPassCtrl_Data& pass);
    void SetPackageUI(const PackageRows& packages);

    Handle<Text> remainTimerText;
    Task<> co_Timer;
    const Table_SeasonPassCtrl_Data* _seasonPassCtrl_Data = nullptr;

private:
    void SetPurchaseButton();

    Handle<UIButton> purchaseButton;
    std::vector<Handle<PackageItem>> _packageItems;
};
