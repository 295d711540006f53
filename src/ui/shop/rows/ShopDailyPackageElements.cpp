/*
 * Lists the contents of a gift below its purchase counter.
 */
#include "ui/shop/rows/ShopDailyPackageElements.h"

#include "data/TableUtil.h"

REGISTER_COMPONENT(ShopDailyPackageElements, ShopDailyGoodsElements, packageItems)

void ShopDailyPackageElements::SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase) {
    ShopDailyGoodsElements::SetUI(shop, std::move(onPurchase));
    // Replaces the whole group that the base loaded. The tap reads _packageData when it happens,
    // so it hands over the same pick that is shown.
    if (shop->RandomCheck) _packageData = TableUtil::GetRandomShopPackages(shop->PackageGroupId, 1);
    packageItems.Show(_packageData);
}
