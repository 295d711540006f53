/*
 * Fills a bundle's row with its contents and puts its costume on a customer figure. SetUI does the
 * button, the item rows and the text at once, then starts a task that loads the figure and dresses
 * it. Figures are cached by path in _customerList, so showing a bundle again reuses them.
 */
#include "ui/lobby/costume/BoutiquePackageElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Shop.h"

REGISTER_COMPONENT(BoutiquePackageElements, ShopGoodsElements, packagePrefab, customerCostume)

void BoutiquePackageElements::SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase) {
    ShopGoodsElements::SetUI(shop, std::move(onPurchase));
    const bool isBought = UserDataManager::Inst->Shop->HassPurshaseHistory(shop->Index);
    button->SetEnabled(!isBought);
    button->SetColor(isBought ? E_ButtonColor::DISABLE : E_ButtonColor::BLUE);

    packageDatas = TableUtil::GetShopPackages(shop->PackageGroupId);
    // The pool of item rows grows when a bundle needs more and is never cut back, so Fill may get
    // more rows than packages.
    while (packageItems.size() < packageDatas.size())
        packageItems.emplace_back(Clone(packagePrefab, packagePrefab->GetNode()->Parent()));
    PackageItem::Fill(packageItems, packageDatas);
    Util::SetTextString(shopInfoText, Util::GetDes(shop->Index));

    const Table_Costume_Data* costume = nullptr;
    for (const Table_Package_Data* package : packageDatas) {
        // If a bundle holds several costumes, the last one is modelled.
        if (package->Type == E_Item::Costume) costume = TableManager::Costume->Find(package->ItemId);
    }
    // The previous display must stop, or it could finish later and show its figure over this one.
    _displaying.Stop();
    if (costume) _displaying = DisplayCustomerCostume(costume);
}

Task<> BoutiquePackageElements::DisplayCustomerCostume(const Table_Costume_Data* costume) {
    // SetActive skips figures that are still loading, so hiding them too early would let a late
    // one stay visible.
    co_await Until([this] { return !_customerList.IsLoading(); });
    _customerList.SetActive(false);

    const std::string path = TableUtil::GetCostumeCanvasPath(costume);
    const Handle<Node> figure = co_await _customerList.GetOrSpawn(
        path, [&] { return customerCostume->SpawnCustomerCanvasCostume(path, costume, nullptr); });
    if (!customerCostume->SetCurrentFigure(figure)) co_return;
    figure->SetActive(true);
    customerCostume->InitCanvasCustomer(costume);
    co_await NextFrame();
    customerCostume->SetAnimation(false);
}
