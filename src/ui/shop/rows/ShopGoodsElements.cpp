/*
 * Binds one product to a shop row: it stores the product and its package rows, decides whether the
 * row is visible, wires the button, and writes icon, amount and price. The tap handler reads the
 * members when it runs, so binding the row to another product needs no new listener. Derived rows
 * call this SetUI first and then adjust what it left behind.
 */
#include "ui/shop/rows/ShopGoodsElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "ui/framework/UIBase.h"
#include "ui/shop/purchase/UIExtension_Shop.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Shop.h"

namespace {

constexpr int WATCH_AD = 1007;
constexpr int FREE = 10006;

// A daily limit only greys the button of the rows that show one.
bool IsSoldOut(const Table_Shop_Data& shop) {
    // Only these two limit types can hide a row; for any other the result is false, however much
    // was bought.
    return (shop.LimitedType == E_Limited_Type::Count || shop.LimitedType == E_Limited_Type::Month) &&
           !UserDataManager::Inst->Shop->CheckPurchaseCount(shop.Index, shop.LimitedCount, shop.LimitedType);
}

}  // namespace

REGISTER_COMPONENT(ShopGoodsElements, BaseElements, Optional(shopInfoText), Optional(saleText), Optional(saleObject))

void ShopGoodsElements::SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase) {
    // A virtual call: where a derived class overrides the longer form, the short one ends there
    // too, without a reward or popup action.
    SetUI(shop, std::move(onPurchase), nullptr, nullptr);
}

void ShopGoodsElements::SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase, PurchaseAction, OpenPopupAction) {
    _shopData = shop;
    _onPurchaseCB = std::move(onPurchase);
    _packageData = TableUtil::GetShopPackages(shop->PackageGroupId);
    // The front() below relies on this return.
    if (_packageData.empty()) return ActiveUI(false);

    const Table_Package_Data& first = *_packageData.front();
    _itemData = TableManager::Item->Find(first.ItemId);
    ActiveUI(shop->IsEnabled && !IsSoldOut(*shop));
    // Only the first binding that gets this far subscribes. A click action set later by a derived
    // class therefore survives rebinding until it is replaced.
    if (!std::exchange(_init, true)) {
        SetClickAction([this] { Invoke(_onPurchaseCB, _shopData, _packageData, GetNode()); });
    }

    Util::SetTextString(shopInfoText, Format("x{0}", first.ItemValue));
    if (icon && _itemData) {
        // The package row's icon comes first; the item's is used when the atlas yields no sprite
        // for it.
        const Sprite* own = ResourceManager::Inst->LoadFromAtlas(UIButton::E_Atlas::Icon_Common, first.Icon);
        icon->SetSprite(own ? own
                            : ResourceManager::Inst->LoadFromAtlas(UIButton::E_Atlas::Icon_Common, _itemData->Icon));
    }
    ShowPrice();
}

void ShopGoodsElements::SetClickAction(Action action) {
    // Without this the old action would run along with the new one on the same tap.
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, WhileOpened(this, std::move(action)));
}

void ShopGoodsElements::ShowPrice() {
    switch (_shopData->BuyType) {
        case E_Buy_Type::IAP:
            button->EnableDetailIcon(false);
            Util::SetActive(saleObject, _shopData->SubCategory == E_Shop_SubCategory::GemDiscount);
            break;
        case E_Buy_Type::IAD:
        case E_Buy_Type::Gem:
        case E_Buy_Type::Free:
            break;
        // Other buy types leave the button's price as it is.
        default:
            return;
    }
    button->EnableDetail(false);
    UIExtension_Shop::SetShopBtnUI_GoodsPriceLayer(button, _shopData, _shopData->BuyValue);
    // This text and the one for free products come after the price layer, so that they are what
    // remains on the button.
    if (_shopData->BuyType == E_Buy_Type::IAD) Util::SetTextString(button->PriceText(), Util::GetDes(WATCH_AD));
    if (_shopData->BuyType == E_Buy_Type::Free) {
        button->EnablePriceIcon(false);
        Util::SetTextString(button->PriceText(), Util::GetDes(FREE));
    }
}
