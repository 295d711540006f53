/*
 * Holds the common flow of a pass shop: opening reads the pass and calls the derived SetUI, and a
 * click calls the derived Purchase and then closes. The button is wired once, at init.
 */
#include "ui/shop/passes/UIPopup_PassShop.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"

REGISTER_COMPONENT(UIPopup_PassShop, UIPopup, Optional(remainTimerText), purchaseButton, _packageItems)

void UIPopup_PassShop::OnUIInit() {
    UIPopup::OnUIInit();
    SetPurchaseButton();
}

void UIPopup_PassShop::OnUIOpen() {
    // Stopped here, the old countdown also ends when there is no pass and SetUI is skipped.
    co_Timer.Stop();
    _seasonPassCtrl_Data = GetParam<const Table_SeasonPassCtrl_Data*>("Table_SeasonPassCtrl_Data");
    _seasonPassCtrl_Data ? SetUI() : CloseWhenOpened();
}

PackageRows UIPopup_PassShop::PackagesOf(const Table_SeasonPassCtrl_Data& pass) {
    const Table_Shop_Data* shop = TableManager::Shop->Find(pass.ShopIndex);
    return shop ? TableUtil::GetShopPackages(shop->PackageGroupId) : PackageRows();
}

void UIPopup_PassShop::SetPackageUI(const PackageRows& packages) {
    // Extra packages are not shown, and extra cells are left as they are: 3 packages fill the
    // first 3 of 5 cells.
    for (size_t i = 0; i < std::min(packages.size(), _packageItems.size()); ++i) _packageItems[i]->SetUI(packages[i]);
}

void UIPopup_PassShop::SetPurchaseButton() {
    purchaseButton->SetListener(WhileOpened(this, [this] {
        Purchase();
        CloseUI();
    }));
}
