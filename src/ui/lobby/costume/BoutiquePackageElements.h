#pragma once

#include "ui/lobby/costume/CostumeFigures.h"
#include "ui/lobby/costume/CustomerCostume.h"
#include "ui/shop/rows/PackageItem.h"
#include "ui/shop/rows/ShopGoodsElements.h"

// A bundle of the boutique, with its costume modelled by the customer that it is for. It can be bought once.
class BoutiquePackageElements : public ShopGoodsElements {
    COMPONENT(BoutiquePackageElements)

public:
    using ShopGoodsElements::SetUI;
    void SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase) override;

private:
    Task<> DisplayCustomerCostume(const Table_Costume_Data* costume);

    std::vector<Handle<PackageItem>> packageItems;
    Handle<PackageItem> packagePrefab;
    Handle<CustomerCostume> customerCostume;
    CostumeFigures _customerList;
    PackageRows packageDatas;
    Task<> _displaying;
};
