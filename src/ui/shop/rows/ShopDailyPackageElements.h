#pragma once

#include "ui/shop/rows/PackageCells.h"
#include "ui/shop/rows/ShopDailyGoodsElements.h"

// A gift of the day. A product that draws from its group shows, and grants, only the day's pick.
class ShopDailyPackageElements : public ShopDailyGoodsElements {
    COMPONENT(ShopDailyPackageElements)

public:
    using ShopDailyGoodsElements::SetUI;
    void SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase) override;

private:
    PackageCells packageItems;
};
