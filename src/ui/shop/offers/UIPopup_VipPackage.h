#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/shop/rows/PackageItem.h"

struct Table_Shop_Data;

// Presents the VIP offer and its daily reward. It does not pay: it reports the choice to its opener, once.
//
// Open parameters: "ShopData" (const Table_Shop_Data*) and "PurchaseCB" (a PurchaseAction, of exactly that type).
class UIPopup_VipPackage : public UIPopup {
    COMPONENT(UIPopup_VipPackage)

public:
    using PurchaseAction = std::function<void(const Table_Shop_Data*, bool)>;

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void OnClick_Purchase();

    Handle<UIButton> _purchaseButton;
    std::vector<Handle<PackageItem>> _packageItems_Daily;
    std::vector<Handle<PackageItem>> _packageItems_Costume;
    std::vector<Handle<PackageItem>> _packageItems_Ads;
    PurchaseAction _purchaseCB;
    const Table_Shop_Data* _shopData = nullptr;
};
