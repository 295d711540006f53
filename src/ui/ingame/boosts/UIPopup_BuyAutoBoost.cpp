/*
 * Fills a purchase popup from the table rows it is opened with and wires the buy button to the
 * shop's purchase flow. Each row is handled on its own, and a null one leaves its part of the
 * popup as it was. When the purchase succeeds, the popup closes and then reports to whoever opened
 * it.
 */
#include "ui/ingame/boosts/UIPopup_BuyAutoBoost.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "engine/core/Format.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/shop/purchase/UIExtension_Shop.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIPopup_BuyAutoBoost, UIPopup, _iconImage, _boostNameText, _boostDesText, _buyButton, _gemAmountText)

void UIPopup_BuyAutoBoost::OnUIOpen() {
    TryGetParam("ShopData", ShopData);
    TryGetParam("OnBuySuccess", _onBuySuccess);
    SetShopInfo(ShopData);
    SetItemInfo(GetParam<const Table_Item_Data*>("ItemData"));
    SetBoostInfo(GetParam<const Table_Boost_Data*>("BoostData"));
}

void UIPopup_BuyAutoBoost::OnUpdateGoods() {
    _gemAmountText->SetString(ToText(UserDataManager::Inst->Goods->GetGoods(E_Item::Gem)));
}

void UIPopup_BuyAutoBoost::SetShopInfo(const Table_Shop_Data* product) {
    if (!product) return;
    // The product is passed by its table index; the bound callback is the way back from the shop
    // to this popup.
    UIExtension_Shop::SetShopButton(_buyButton, product->Index, Bind(this, [this] { OnAutoBoostReceived(); }), -1,
                                    UIExtension_Shop::E_UIBtnArea::Detail);
}

void UIPopup_BuyAutoBoost::SetItemInfo(const Table_Item_Data* item) {
    if (item) Util::SetSprite(_iconImage, ResourceManager::E_Atlas::Icon_Common, item->Icon);
}

void UIPopup_BuyAutoBoost::SetBoostInfo(const Table_Boost_Data* boost) {
    if (!boost) return;
    _boostNameText->SetString(Util::GetDes(boost->Name));
    _boostDesText->SetString(Util::GetDes(boost->Des));
}

void UIPopup_BuyAutoBoost::OnAutoBoostReceived() {
    // Closes first, so the opener's action already runs with this popup dismissed.
    CloseUI();
    Invoke(_onBuySuccess);
}
