/*
 * Charges for a shop product according to its buy type and hands out its packages. Both forms of
 * OnPurchaseProcess lead to Pay, which wraps the grant in an action and runs it at once, after the
 * gems are spent, or through the advertisement. RecivePackages then writes the histories, gives
 * the goods and calls onComplete last. A caller that needs no payment, such as the theme pass
 * offer, enters at RecivePackages directly.
 */
#include "ui/shop/purchase/PackageReciveManager.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Random.h"
#include "services/Vaz_AD.h"
#include "services/Vaz_Log.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Costume.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Shop.h"

namespace {

constexpr int PURCHASE_COMPLETE = 1052;
constexpr int FEWEST_ICONS = 5;
constexpr int MOST_ICONS = 20;

int DrawIconCount(int amount) {
    // An amount of 3 flies as 3 icons, 12 draws a count with the bounds 5 and 12, and 500 with the
    // bounds 5 and 20.
    return amount <= FEWEST_ICONS ? amount : Random::Range(FEWEST_ICONS, std::min(amount, MOST_ICONS));
}

// Items of the other kinds are only markers, which work through the package history.
void Grant(const Table_Item_Data& item, int amount, const Node* spawn) {
    const UserDataManager& user = *UserDataManager::Inst;
    switch (item.Type) {
        case E_Item::Heart:
        case E_Item::Energy:
        case E_Item::Coin:
        case E_Item::Gem:
            // The drawn count affects the flying icons alone; the full amount is what gets added.
            user.Goods->AddGoods(&item, amount).FlyStartTransform(spawn).FlyCustomQuantity(DrawIconCount(amount));
            break;
        case E_Item::Boost:
            user.Goods->AddItem(item.Index, amount);
            break;
        case E_Item::Costume:
            user.Costume->PurchaseCostume(item.Index);
            break;
        default:
            break;
    }
}

}  // namespace

void PackageReciveManager::OnPurchaseProcess(const Table_Shop_Data* shop, PackageRows packages, Node* spawn,
                                             Action onComplete) {
    if (shop) Pay(shop, std::move(packages), spawn, std::move(onComplete), true);
}

void PackageReciveManager::OnPurchaseProcess(const Table_Shop_Data* shop, Node* spawn, Action onComplete) {
    if (!shop) return;
    // Gem sales through this form send no shop log, because the last argument is false.
    Pay(shop, TableUtil::GetShopPackages(shop->PackageGroupId), spawn, std::move(onComplete), false);
    // An IAP product is granted inside Pay without waiting, so the toast follows the goods.
    if (shop->BuyType == E_Buy_Type::IAP && shop->SubCategory == E_Shop_SubCategory::VIP) {
        UIManager::Inst->ShowToastMessage(PURCHASE_COMPLETE);
    }
}

void PackageReciveManager::Pay(const Table_Shop_Data* shop, PackageRows packages, Node* spawn, Action onComplete,
                               bool reportsGemSale) {
    // Everything is captured by copy because an advertisement can answer after this call has
    // returned. The spawn node is held in a Handle, as it may be gone by then.
    const Action grant = Bind(this, [this, shop, packages, from = Handle(spawn), onComplete] {
        RecivePackages(packages, shop, from, onComplete);
    });
    switch (shop->BuyType) {
        case E_Buy_Type::IAP:
            Vaz_Log::Inst->SetShopLog(shop->Index);
            return grant();
        case E_Buy_Type::Free:
            return grant();
        case E_Buy_Type::Gem: {
            // Captures locals by reference, so MinusGoods has to call it before Pay returns.
            const auto onSpent = [&](E_Item, int, bool isPaid) {
                if (!isPaid) return;
                if (reportsGemSale) Vaz_Log::Inst->SetShopLog(shop->Index);
                grant();
            };
            return UserDataManager::Inst->Goods->MinusGoods(E_Item::Gem, shop->BuyValue, onSpent, shop);
        }
        case E_Buy_Type::IAD:
            return Vaz_AD::Inst->ShowRewardAd(E_RewardADLog::Shop, shop->Index, grant, ShopCommon::OnAdFailed);
        default:
            return;
    }
}

void PackageReciveManager::RecivePackages(PackageRows packages, const Table_Shop_Data* shop, Node* spawn,
                                          Action onComplete) {
    const UserDataManager& user = *UserDataManager::Inst;
    for (const Table_Package_Data* package : packages) {
        // Written for every row, whatever its type. For a marker item, which Grant passes over,
        // this record is the whole effect.
        user.Shop->UpdatePackageHistory(package->ItemId);
        // A costume package is recognised by its own type and needs no item row. Other packages
        // do, and without one they leave just the history entry.
        if (package->Type == E_Item::Costume) {
            user.Costume->PurchaseCostume(package->ItemId);
            Vaz_Log::Inst->SimplePackageLog(package->ItemId);
        } else if (const Table_Item_Data* item = TableManager::Item->Find(package->ItemId)) {
            Grant(*item, package->ItemValue, spawn);
            if (shop->BuyType == E_Buy_Type::Gem) Vaz_Log::Inst->SimplePackageLog(package->ItemId);
        }
    }
    // Outside the loop, so a product of three packages counts as one purchase. Both counts are
    // stored before onComplete, which may redraw a screen from them.
    user.Shop->UpdatePurchaseHistory(shop->Index, 1);
    user.Shop->UpdateLimitedShop(shop->Index, 1);
    Invoke(onComplete);
}

void PackageReciveManager::RecivePackages(const ItemAmounts& items, Node* /*target*/, Node* spawn) {
    // With no package type to go by, costumes are reached here through the item's type in Grant.
    for (const auto& [item, amount] : items) Grant(*item, amount, spawn);
}
