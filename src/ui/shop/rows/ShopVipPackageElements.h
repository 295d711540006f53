#pragma once

#include "ui/shop/rows/PackageCells.h"
#include "ui/shop/rows/ShopGoodsElements.h"

// A product that lists its contents for as long as it has never been bought. No screen places one at present.
class ShopVipPackageElements : public ShopGoodsElements {
    COMPONENT(ShopVipPackageElements)

public:
    using ShopGoodsElements::SetUI;
    void SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase) override;

private:
    PackageCells packageItems;
    PackageRows packageDatas;
};
