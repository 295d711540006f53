/*
 * Adds a purchase counter to the base row, which has to be bound first. With 2 bought of a limit
 * of 3 the text reads 2/3 and the button is available; at 3/3 it no longer is.
 */
#include "ui/shop/rows/ShopDailyGoodsElements.h"

#include "data/tables/ShopRecords.h"
#include "engine/core/Format.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Shop.h"

REGISTER_COMPONENT(ShopDailyGoodsElements, ShopGoodsElements, purchaseCount)

void ShopDailyGoodsElements::SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase) {
    ShopGoodsElements::SetUI(shop, std::move(onPurchase));
    const int bought = UserDataManager::Inst->Shop->GetLimitedHistoryCount(shop->Index);
    ShopCommon::SetAvailable(button, bought < shop->LimitedCount);
    purchaseCount->SetText(Format("{0}/{1}", bought, shop->LimitedCount));
}
