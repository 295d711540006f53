#pragma once

#include "ui/shop/rows/ShopGoodsElements.h"

// A product that can be had a few times a day. It shows the count, and turns grey at the limit.
class ShopDailyGoodsElements : public ShopGoodsElements {
    COMPONENT(ShopDailyGoodsElements)

public:
    using ShopGoodsElements::SetUI;
    void SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase) override;

private:
    Handle<Text> purchaseCount;
};
