/*
 * Binds a bundle on top of the base row and chooses what its tap does. An ordinary bundle keeps
 * the base's purchase action; the VIP bundle opens its popup until it is owned, then turns into a
 * daily reward with its own contents and callback. packageDatas holds the rows on display, while
 * _packageData stays the product's own, so the two part ways once VIP is owned.
 */
#include "ui/shop/rows/ShopPackageElements.h"

#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/ConfigData.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Shop.h"

namespace {

constexpr int TAKE_DAILY_REWARD = 1113;

// In the order of the prefab's decorations.
constexpr std::array DECORATED_PRODUCTS{
    ConfigData::PackageRemoveAds1, ConfigData::PackageRemoveAds2, ConfigData::VipPackageID, 8010, 8011, 8012, 8013};

bool IsOwned(int product) {
    return UserDataManager::Inst->Shop->HassPurshaseHistory(product);
}

bool IsIncludedInVip(int product) {
    return product == ConfigData::PackageRemoveAds1 || product == ConfigData::PackageRemoveAds2;
}

}  // namespace

REGISTER_COMPONENT(ShopPackageElements, ShopGoodsElements, packageItems, packageObject, vipText)

void ShopPackageElements::SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase, PurchaseAction onReward,
                                OpenPopupAction onOpenPopup) {
    ShopGoodsElements::SetUI(shop, std::move(onPurchase), nullptr, nullptr);
    packageDatas = _packageData;
    // Owning VIP hides both remove-ads bundles, whether or not they were bought themselves.
    if (IsIncludedInVip(shop->Index) && IsOwned(ConfigData::VipPackageID)) return ActiveUI(false);

    if (shop->Category == E_Shop_Category::Package) ShowDecoration();
    if (shop->SubCategory == E_Shop_SubCategory::VIP) {
        const bool isOwned = IsOwned(shop->Index);
        vipText->SetActive(isOwned);
        if (isOwned) {
            BecomeDailyReward(std::move(onReward));
        } else {
            // Takes the place of the purchase action that the base bound, so this tap opens the
            // popup and does not start a payment.
            SetClickAction([shop, onOpenPopup] { Invoke(onOpenPopup, shop); });
        }
    }
    packageItems.Show(packageDatas);
    // The product's index serves as the id of its text, which replaces the amount that the base
    // wrote here.
    Util::SetTextString(shopInfoText, Util::GetDes(shop->Index));
}

void ShopPackageElements::ShowDecoration() {
    // Decoration i belongs to entry i of the array: product 8010 is entry 3 and lights
    // packageObject[3]. Decorations beyond the array stay off.
    for (size_t i = 0; i < packageObject.size(); ++i) {
        packageObject[i]->SetActive(i < DECORATED_PRODUCTS.size() && DECORATED_PRODUCTS[i] == _shopData->Index);
    }
}

void ShopPackageElements::BecomeDailyReward(PurchaseAction onReward) {
    _onPurchaseCB = nullptr;
    _onRewardCB = std::move(onReward);
    // Has to happen before SetUI fills the cells, which then show the reward in place of the
    // bundle's contents.
    packageDatas = TableUtil::GetShopPackages(TableManager::Config_Setting->VipDailyReward);
    // The base may have hidden the row as sold out, yet the owner still needs it to collect the
    // reward.
    ActiveUI(true);
    SetClickAction([this] { Invoke(_onRewardCB, _shopData, packageDatas, GetNode()); });
    Util::SetTextString(button->PriceText(), Util::GetDes(TAKE_DAILY_REWARD));
    // The key's presence alone marks the reward as taken; its value is not read.
    ShopCommon::SetAvailable(button, !PlayerPrefsManager::Inst->HasKey(ShopCommon::VIP_REWARD_TAKEN_KEY));
}
