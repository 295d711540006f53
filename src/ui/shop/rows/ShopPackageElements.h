#pragma once

#include "ui/shop/rows/PackageCells.h"
#include "ui/shop/rows/ShopGoodsElements.h"

// A bundle of the Package tab, with its name, its contents and a decoration of its own. The VIP bundle opens its popup
// instead of selling, and once owned gives the daily reward.
class ShopPackageElements : public ShopGoodsElements {
    COMPONENT(ShopPackageElements)

public:
    using ShopGoodsElements::SetUI;
    void SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase, PurchaseAction onReward,
               OpenPopupAction onOpenPopup) override;

private:
    void ShowDecoration();
    void BecomeDailyReward(PurchaseAction onReward);

    PackageCells packageItems;
    std::vector<Handle<Node>> packageObject;
    Handle<Node> vipText;
    PackageRows packageDatas;
    PurchaseAction _onRewardCB;
};
