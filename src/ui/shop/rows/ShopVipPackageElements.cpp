/*
 * Lists a product's contents below the base row until the purchase history holds the product. The
 * base has to run first, as it loads the _packageData copied here.
 */
#include "ui/shop/rows/ShopVipPackageElements.h"

#include "data/tables/ShopRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Shop.h"

REGISTER_COMPONENT(ShopVipPackageElements, ShopGoodsElements, packageItems)

void ShopVipPackageElements::SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase) {
    ShopGoodsElements::SetUI(shop, std::move(onPurchase));
    if (UserDataManager::Inst->Shop->HassPurshaseHistory(shop->Index)) return;
    packageDatas = _packageData;
    packageItems.Show(packageDatas);
}
