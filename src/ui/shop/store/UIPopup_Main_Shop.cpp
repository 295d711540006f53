/*
 * Runs the shop screen from one catalogue, a set of tabs and pools of cloned rows. Opening the
 * screen or tapping a tab goes through SelectTab to SetUI, which binds the rows of that tab. A tap
 * on a row comes back to Buy, BuyPackage, OpenPopup or HandleDailyReward, and PackageReciveManager
 * carries out the purchase or grant. The current tab is then bound again, so that limits and
 * ownership are read afresh; _shopTabType tells that refresh which tab it is.
 */
#include "ui/shop/store/UIPopup_Main_Shop.h"

#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/canvas/ScrollArea.h"
#include "engine/core/Time.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButtonAnimator.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/bars/UIBase_Main_Bottom.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "ui/shop/ShopCommon.h"
#include "ui/shop/offers/UIPopup_VipPackage.h"
#include "ui/shop/purchase/PackageReciveManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Shop.h"

namespace {

// A category's position here is also its index in tabButtons and storeContents, so all three must
// keep the same order.
constexpr std::array TABS{E_Shop_Category::Package, E_Shop_Category::Boost, E_Shop_Category::Money};
constexpr int SECONDS_PER_HOUR = 3600;
constexpr float PAUSE_AFTER_DISCOUNT = 2;
constexpr double DOUBLE_TAP_SECONDS = 0.4;

}  // namespace

REGISTER_COMPONENT(UIPopup_Main_Shop, UIPopup, tabButtons, storeContents, shopGemGoodsElements, shopCoinGoodsElements,
                   shopDailyGoodsElements, shopBoostElements, shopDailyBoostElements, shopPackageElements, saleDayText,
                   gemTitle, gemDiscountTitle)

void UIPopup_Main_Shop::Slots::Reserve(size_t count) {
    while (rows.size() < count) rows.emplace_back(Clone(slotTemplate, slotTemplate->GetNode()->Parent()));
    // Surplus rows are hidden and kept for reuse: going from 5 products to 3 hides rows 3 and 4.
    // Binding a product is what shows a row again.
    for (size_t i = count; i < rows.size(); ++i) rows[i]->SetActive(false);
}

void UIPopup_Main_Shop::OnUIInit() {
    UIPopup::OnUIInit();
    for (size_t tab = 0; tab < tabButtons.size(); ++tab) {
        tabButtons[tab]->Clicked.Subscribe(this, [this, tab] { SelectTab(tab); });
    }
    // Built once, so row i of the Package tab stands for the same product at every refill. What
    // changes during play, such as ownership or the discount, is looked up when rows are bound.
    _shodDatas = ShopCatalog(TableManager::Shop->Rows(), TableUtil::GetNationalGroup());
}

void UIPopup_Main_Shop::OnUIOpen() {
    // Has to precede SelectTab, because the rows read their purchase counts while they are being
    // bound.
    UserDataManager::Inst->Shop->ResetLimitedShop();
    if (UIBase* tabBar = UIManager::Inst->UiBase_Main_Bottom()) tabBar->CloseUI();
    UIManager::Inst->UpdateGoodsUI();

    const auto wanted = std::ranges::find(TABS, GetParam<E_Shop_Category>("ShopCategory"));
    // Turns the category into a tab index: Boost gives 1, and a category without a tab falls back
    // to Money, which is 2.
    SelectTab((wanted == TABS.end() ? std::ranges::find(TABS, E_Shop_Category::Money) : wanted) - TABS.begin());
    ShopCommon::MarkSeenToday(DefineUtil::PLAYERPREFS_LASTDAY_Shop, E_ReddotType::Shop);
}

void UIPopup_Main_Shop::OnUICloseEnd() {
    if (UIBase* tabBar = UIManager::Inst->UiBase_Main_Bottom()) tabBar->OpenUI();

    // The lobby may still be offering what was just bought here.
    if (MainScene::Inst && MainScene::Inst->LobbyUI) MainScene::Inst->LobbyUI->SetButtonActive();
}

void UIPopup_Main_Shop::SelectTab(size_t tab) {
    for (size_t i = 0; i < tabButtons.size(); ++i) tabButtons[i]->OnClickAnimation(i == tab);
    SetUI(TABS.at(tab));
    // Only choosing a tab resets the scroll position. The refill after a purchase calls SetUI
    // directly and leaves the page where the player had it.
    if (auto* page = storeContents.at(tab)->GetComponent<ScrollArea>()) page->SetNormalizedPosition(1);
}

void UIPopup_Main_Shop::SetUI(E_Shop_Category category) {
    _shopTabType = category;
    if (category == E_Shop_Category::Package) SetPackageElements();
    if (category == E_Shop_Category::Boost) SetBoostElements();
    if (category == E_Shop_Category::Money) SetGoodsElements();
    // The pages that get hidden keep their old rows; they are bound again when their tab is next
    // selected.
    for (size_t i = 0; i < storeContents.size(); ++i) storeContents[i]->SetActive(TABS.at(i) == category);
}

void UIPopup_Main_Shop::SetPackageElements() {
    const ShopCatalog::Products products = _shodDatas.Of(E_Shop_Category::Package);
    shopPackageElements.Reserve(products.size());
    for (size_t i = 0; i < products.size(); ++i) ConfigureExistingElement(*shopPackageElements.rows[i], products[i]);
}

void UIPopup_Main_Shop::ConfigureExistingElement(ShopGoodsElements& row, const Table_Shop_Data* shop) {
    row.SetUI(
        shop, std::bind_front(&UIPopup_Main_Shop::BuyPackage, this),
        [this](const Table_Shop_Data* vip, PackageRows, Node* spawn) { HandleDailyReward(vip, spawn); },
        std::bind_front(&UIPopup_Main_Shop::OpenPopup, this));
}

void UIPopup_Main_Shop::SetBoostElements() {
    Fill(shopBoostElements, _shodDatas.Of(E_Shop_Category::Boost, E_Shop_SubCategory::Boost));

    const ShopCatalog::Products gifts = _shodDatas.Of(E_Shop_Category::Boost, E_Shop_SubCategory::DailyReward);
    // Unlike the pools, this list does not grow: gifts beyond its last row are not shown, and
    // spare rows are hidden.
    for (size_t i = 0; i < shopDailyBoostElements.size(); ++i) {
        ShopDailyPackageElements& row = *shopDailyBoostElements[i];
        i < gifts.size() ? row.SetUI(gifts[i], BuyAction()) : row.SetActive(false);
    }
}

void UIPopup_Main_Shop::SetGoodsElements() {
    const bool isDiscount = UserDataManager::Inst->Goods->IsUnLimitedItem(DefineUtil::ITEMID_GEMDISCOUNT);
    gemTitle->SetActive(!isDiscount);
    gemDiscountTitle->SetActive(isDiscount);
    if (isDiscount) {
        // Every refill of this tab during a discount comes through here; without the stop, several
        // countdowns would write to the same text.
        coShopEvent.Stop();
        coShopEvent = StartCoroutine(co_ShopEvent(DefineUtil::ITEMID_GEMDISCOUNT));
    }

    using enum E_Shop_SubCategory;
    Fill(shopDailyGoodsElements, _shodDatas.Of(E_Shop_Category::Money, Free));
    // The discounted gems take the place of the ordinary ones in the same rows, so the two are not
    // shown together.
    Fill(shopGemGoodsElements, _shodDatas.Of(E_Shop_Category::Money, isDiscount ? GemDiscount : Gem));
    Fill(shopCoinGoodsElements, _shodDatas.Of(E_Shop_Category::Money, Coin));
}

void UIPopup_Main_Shop::Fill(Slots& slots, const ShopCatalog::Products& products) {
    slots.Reserve(products.size());
    for (size_t i = 0; i < products.size(); ++i) slots.rows[i]->SetUI(products[i], BuyAction());
}

ShopGoodsElements::PurchaseAction UIPopup_Main_Shop::BuyAction() {
    return std::bind_front(&UIPopup_Main_Shop::Buy, this);
}

void UIPopup_Main_Shop::Buy(const Table_Shop_Data* shop, PackageRows packages, Node* spawn) {
    // Reads _shopTabType when it runs, so it refreshes the tab that is open when the purchase
    // ends, even if the player has switched meanwhile.
    const Action refill = Bind(this, [this] { SetUI(_shopTabType); });
    PackageReciveManager::Inst->OnPurchaseProcess(shop, std::move(packages), spawn, refill);
}

// A bundle that sells out leaves the list and the next one moves under the finger, which a double tap must not buy.
void UIPopup_Main_Shop::BuyPackage(const Table_Shop_Data* shop, PackageRows packages, Node* spawn) {
    // After a tap at 10.0 s, one at 10.3 s is ignored and one at 10.5 s goes through. An ignored
    // tap does not prolong the wait.
    if (Time::Elapsed() < _nextPackageTapTime) return;
    _nextPackageTapTime = Time::Elapsed() + DOUBLE_TAP_SECONDS;
    Buy(shop, std::move(packages), spawn);
}

void UIPopup_Main_Shop::OpenPopup(const Table_Shop_Data* shop) {
    if (shop->SubCategory != E_Shop_SubCategory::VIP) return;
    // The popup only reports the choice. The purchase itself goes through OnPurchase to
    // BuyPackage, and so gets the same double-tap guard and refill as a tap on a row.
    const UIPopup_VipPackage::PurchaseAction onChoice = Bind(this, [this](const Table_Shop_Data* vip, bool isBought) {
        if (isBought) OnPurchase(vip);
    });
    UIManager::Inst->ShowPopupUI("UI_Popup_VipPackage", E_UIDir::Common,
                                 {{"ShopData", shop}, {"PurchaseCB", onChoice}});
}

void UIPopup_Main_Shop::OnPurchase(const Table_Shop_Data* shop) {
    // No row was tapped here, so the goods start from the screen's own node.
    BuyPackage(shop, TableUtil::GetShopPackages(shop->PackageGroupId), GetNode());
}

void UIPopup_Main_Shop::HandleDailyReward(const Table_Shop_Data* shop, Node* spawn) {
    // Marked as taken before the grant and before the refill below, in which the row reads this
    // key to make its button unavailable.
    PlayerPrefsManager::Inst->SetInt(ShopCommon::VIP_REWARD_TAKEN_KEY, 1);
    const PackageRows reward = TableUtil::GetShopPackages(TableManager::Config_Setting->VipDailyReward);
    PackageReciveManager::Inst->RecivePackages(reward, shop, spawn);
    SetUI(_shopTabType);
}

Routine UIPopup_Main_Shop::co_ShopEvent(int itemId) {
    UserData_Goods& goods = *UserDataManager::Inst->Goods;
    // Rereads the remaining time on each pass instead of counting down a copy, and stops at one
    // second or less. At 3700.8 the text comes from ClockText(3700); below 3600 it shows minutes
    // and seconds.
    for (float left; (left = goods.GetRemainingUnLimitedTimeInSeconds(itemId)) > 1; co_await Seconds(1)) {
        const int seconds = static_cast<int>(left);
        saleDayText->SetText(seconds >= SECONDS_PER_HOUR
                                 ? ShopCommon::ClockText(seconds)
                                 : Util::GetTimeString(seconds, {Util::E_TimeUnit::MIN, Util::E_TimeUnit::SEC}));
    }
    co_await Seconds(PAUSE_AFTER_DISCOUNT);
    saleDayText->SetText("-");
    // Brings back the ordinary gems once the discount has run out. If another tab is open nothing
    // is done, since selecting Money checks the discount anyway.
    if (_shopTabType == E_Shop_Category::Money) SetGoodsElements();
}
