/*
 * Fills one step of a step package: its items, the arrow to the next step, and a button dressed
 * for the way the step is bought. The purchase itself belongs to the caller, which receives the
 * listed packages and the shop row on a click. A missing step or shop row leaves the element as it
 * was.
 */
#include "ui/shop/offers/StepPackagesElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "ui/framework/UIBase.h"
#include "ui/shop/ShopCommon.h"

REGISTER_COMPONENT(StepPackagesElements, BaseElements, packageItems, Optional(_name), _Button, _nextArrow)

void StepPackagesElements::SetUI(const Table_StepPackage_Data* step, bool isLast, bool isBuyable,
                                 PurchaseAction onPurchase) {
    const Table_Shop_Data* shop = step ? TableManager::Shop->Require(step->ShopId) : nullptr;
    if (!shop) return;
    const PackageRows packages = TableUtil::GetShopPackages(shop->PackageGroupId);

    Util::SetTextIndex(_name, step->Name);
    PackageItem::Fill(packageItems, packages);
    _nextArrow->SetActive(!isLast);
    ShowPrice(*shop);

    // A listener, not the action: only listeners heed "not interactable".
    _Button->SetInteractable(isBuyable);
    _Button->SetColor(isBuyable ? E_ButtonColor::GREEN : E_ButtonColor::DISABLE);
    // Clears the listener of an earlier SetUI, or one click would start a purchase for the old
    // step too.
    _Button->Clicked.Clear();
    _Button->Clicked.Subscribe(this, WhileOpened(this, [=] { Invoke(onPurchase, packages, shop); }));
}

void StepPackagesElements::ShowPrice(const Table_Shop_Data& shop) {
    const bool isAd = shop.BuyType == E_Buy_Type::IAD;
    _Button->EnableDetail(isAd);
    _Button->EnablePrice(!isAd);
    // Switched off before the cases below, so an ad icon from an earlier step does not stay; the
    // ad case sets it again afterwards.
    _Button->EnableIcon(false);
    switch (shop.BuyType) {
        case E_Buy_Type::Free:
            Util::SetTextString(_Button->ButtonText(), "Free");
            return Util::SetTextString(_Button->PriceText(), "Free");
        case E_Buy_Type::IAD:
            _Button->SetAdIcon();
            return Util::SetTextString(_Button->ButtonText(), "AD");
        case E_Buy_Type::IAP:
            _Button->SetPriceIcon(UIButton::E_Atlas::Icon_Common, "Icon_Gift_1");
            return Util::SetTextString(_Button->PriceText(), Util::GetDes(ShopCommon::GET_LABEL));
        case E_Buy_Type::Gem:
            _Button->SetPriceIcon(UIButton::E_Atlas::Icon_Common, E_Item::Gem);
            // The one case that shows an amount, taken from the shop row.
            return Util::SetTextString(_Button->PriceText(), std::to_string(shop.BuyValue));
        default:
            return;
    }
}
