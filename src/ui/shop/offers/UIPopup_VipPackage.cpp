/*
 * Shows the contents of a VIP product beside the daily reward and hands the choice back through a
 * callback. Opening takes the parameters and fills the cells; without a product it logs an error
 * and closes before filling them. A click passes the product to the callback and closes the popup.
 */
#include "ui/shop/offers/UIPopup_VipPackage.h"

#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Log.h"
#include "ui/shop/ShopCommon.h"

REGISTER_COMPONENT(UIPopup_VipPackage, UIPopup, _purchaseButton, _packageItems_Daily, Optional(_packageItems_Costume),
                   _packageItems_Ads)

void UIPopup_VipPackage::OnUIInit() {
    UIPopup::OnUIInit();
    _purchaseButton->SetListener(WhileOpened(this, [this] { OnClick_Purchase(); }));
}

void UIPopup_VipPackage::OnUIOpen() {
    _uiAnimator.SetBool("Close", false);
    TryGetParam("PurchaseCB", _purchaseCB);
    if (!TryGetParam("ShopData", _shopData)) {
        Log::Error("The VIP popup was opened without its product.");
        return CloseWhenOpened();
    }

    PackageRows offer = TableUtil::GetShopPackages(_shopData->PackageGroupId);
    // Costumes are dropped first, so that they take up none of the cells filled below.
    std::erase_if(offer, [](const Table_Package_Data* package) { return package->Type == E_Item::Costume; });
    PackageItem::Fill(_packageItems_Ads, offer);
    PackageItem::Fill(_packageItems_Daily, TableUtil::GetShopPackages(TableManager::Config_Setting->VipDailyReward));
    ShopCommon::MarkSeenToday(DefineUtil::PLAYERPREFS_LASTDAY_Package, E_ReddotType::Package);
}

void UIPopup_VipPackage::OnClick_Purchase() {
    // The callback is taken out of the member before it runs, so a second click during closing
    // can't report the purchase again.
    Invoke(std::exchange(_purchaseCB, nullptr), _shopData, true);
    CloseUI();
}
