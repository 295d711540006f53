/*
 * Turns a button into one that sells a shop product: it looks up the row, writes the price into
 * the chosen layer and sets a click listener. A click reads the product's packages, takes the
 * payment for its buy type and, once paid, updates the purchase counts, adds the items and gives
 * the list to the caller's callback. Nothing is kept here between calls; the listener carries the
 * product, the price and the callback.
 */
#include "ui/shop/purchase/UIExtension_Shop.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "services/Vaz_AD.h"
#include "services/Vaz_Log.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Shop.h"

namespace {

// Writes a price into one of a button's two layers. `setIcon` is given a sprite's name, or none to hide the icon.
void WritePrice(E_Buy_Type buyType, int price, UIText* label, const std::function<void(const char*)>& setIcon) {
    switch (buyType) {
        case E_Buy_Type::IAP:
            setIcon(nullptr);
            return Util::SetTextString(label, Util::GetDes(ShopCommon::GET_LABEL));
        case E_Buy_Type::IAD:
            setIcon("Icon_Ad");
            // Clears the label, so a price from an earlier product does not stay beside the
            // advertisement icon.
            return Util::SetTextString(label, "");
        case E_Buy_Type::Gem:
            setIcon("Icon_Gem");
            return Util::SetTextString(label, std::to_string(price));
        // Other buy types, Free among them, keep whatever label and icon the button already had.
        default:
            return;
    }
}

}  // namespace

void UIExtension_Shop::SetShopButton(UIButton* button, int shopIndex, OnItemReceived_Single onReceived, int customPrice,
                                     E_UIBtnArea area) {
    // Wraps the plain callback in one that drops the package list, so both forms share the same
    // path.
    SetShopButton(button, shopIndex, [onReceived](const PackageRows&) { Invoke(onReceived); }, customPrice, area);
}

void UIExtension_Shop::SetShopButton(UIButton* button, int shopIndex, OnItemReceived onReceived, int customPrice,
                                     E_UIBtnArea area) {
    if (!button) return;
    const Table_Shop_Data* shop = TableManager::Shop->Find(shopIndex);
    if (!shop) {
        Util::SetTextString(button->ButtonText(), "error");
        // The listener is replaced here too; otherwise a reused button would still sell its
        // previous product under the error text.
        button->SetListener(
            [shopIndex] { UIManager::Inst->ShowToastMessage(Format("shop index error = {0}", shopIndex)); });
        return;
    }
    // A custom price of 80 replaces a BuyValue of 100; zero or a negative number falls back to the
    // 100. The same value goes to the label and to the gem charge, so the player pays what the
    // button shows.
    const int price = customPrice > 0 ? customPrice : shop->BuyValue;
    button->SetListener(WhileOpened(button, [shop, price, onReceived] { OnClickShopButton(shop, price, onReceived); }));
    // An area other than these two leaves the button's look alone, while the click still buys.
    if (area == E_UIBtnArea::Detail) SetShopBtnUI_DetailLayer(button, shop, price);
    if (area == E_UIBtnArea::Goods_Price) SetShopBtnUI_GoodsPriceLayer(button, shop, price);
}

void UIExtension_Shop::SetShopBtnUI_GoodsPriceLayer(UIButton* button, const Table_Shop_Data* shop, int price) {
    if (!button || !shop) return;
    button->EnablePrice(true);
    WritePrice(shop->BuyType, price, button->PriceText(), [button](const char* icon) {
        icon ? button->SetPriceIcon(UIButton::E_Atlas::Icon_Common, icon) : button->EnablePriceIcon(false);
    });
}

void UIExtension_Shop::SetShopBtnUI_DetailLayer(UIButton* button, const Table_Shop_Data* shop, int price) {
    if (!button || !shop) return;
    button->EnableDetail(true);
    WritePrice(shop->BuyType, price, button->ButtonText(), [button](const char* icon) {
        icon ? button->SetIcon(UIButton::E_Atlas::Icon_Common, icon) : button->EnableDetailIcon(false);
    });
}

void UIExtension_Shop::OnClickShopButton(const Table_Shop_Data* shop, int price, OnItemReceived onReceived) {
    // The packages are looked up at the click, whereas the price was fixed when the button was
    // set.
    OnPurchaseProcess(shop, price, TableUtil::GetShopPackages(shop->PackageGroupId), std::move(onReceived));
}

void UIExtension_Shop::OnPurchaseProcess(const Table_Shop_Data* shop, int price, PackageRows packages,
                                         OnItemReceived onReceived) {
    // Holds its own copies, because the advertisement may finish after this function has returned.
    // The sale is logged after the goods are granted.
    const Action grant = [shop, packages, onReceived] {
        RecivePackages(packages, shop, onReceived);
        Vaz_Log::Inst->SetShopLog(shop->Index);
    };
    switch (shop->BuyType) {
        case E_Buy_Type::IAP:
            return grant();
        case E_Buy_Type::Gem: {
            // Refers to the local grant, so MinusGoods must call it before this function returns.
            // Too few gems grant nothing and pass the missing kind to OnGoodsNotEnough.
            const auto onSpent = [&grant](E_Item kind, int, bool isPaid) {
                isPaid ? grant() : UIManager::Inst->OnGoodsNotEnough(kind);
            };
            return UserDataManager::Inst->Goods->MinusGoods(E_Item::Gem, price, onSpent, shop);
        }
        case E_Buy_Type::IAD:
            return Vaz_AD::Inst->ShowRewardAd(E_RewardADLog::Shop, -1, grant, nullptr);
        // Free products end up here and are not granted, unlike in PackageReciveManager, whose Pay
        // grants them at once.
        default:
            return;
    }
}

void UIExtension_Shop::RecivePackages(PackageRows packages, const Table_Shop_Data* shop, OnItemReceived onReceived) {
    const UserDataManager& user = *UserDataManager::Inst;
    // The counts are stored before the callback runs, so a screen that refreshes in it already
    // sees this purchase.
    user.Shop->UpdatePurchaseHistory(shop->Index, 1);
    user.Shop->UpdateLimitedShop(shop->Index, 1);
    // Every package goes through AddItem whatever its type; there is no separate path for costumes
    // and no flying icons as in PackageReciveManager.
    for (const Table_Package_Data* package : packages) user.Goods->AddItem(package->ItemId, package->ItemValue);
    Invoke(onReceived, packages);
}
