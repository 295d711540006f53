#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/shop/rows/ShopDailyPackageElements.h"
#include "ui/shop/rows/ShopPackageElements.h"
#include "ui/shop/store/ShopCatalog.h"

class UIButtonAnimator;

// The shop: three tabs of products over the whole screen, in the lobby and in the season stage. The scene's goods bar
// stays in view above it, and the lobby's tab bar makes way.
//
// Open parameter: "ShopCategory" (E_Shop_Category), the tab to start on; Money by default.
class UIPopup_Main_Shop : public UIPopup {
    COMPONENT(UIPopup_Main_Shop)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    void OnUICloseEnd() override;

private:
    // The rows of one section: as many copies of a hidden template as it has needed so far.
    struct Slots {
        Handle<ShopGoodsElements> slotTemplate;
        std::vector<Handle<ShopGoodsElements>> rows;
        FIELDS(slotTemplate);

        // Hides those beyond `count`.
        void Reserve(size_t count);
    };

    void SelectTab(size_t tab);
    void SetUI(E_Shop_Category category);
    void SetPackageElements();
    void SetBoostElements();
    void SetGoodsElements();
    void Fill(Slots& slots, const ShopCatalog::Products& products);
    void ConfigureExistingElement(ShopGoodsElements& row, const Table_Shop_Data* shop);

    ShopGoodsElements::PurchaseAction BuyAction();
    void Buy(const Table_Shop_Data* shop, PackageRows packages, Node* spawn);
    void BuyPackage(const Table_Shop_Data* shop, PackageRows packages, Node* spawn);
    void OpenPopup(const Table_Shop_Data* shop);
    void OnPurchase(const Table_Shop_Data* shop);
    void HandleDailyReward(const Table_Shop_Data* shop, Node* spawn);
    Routine co_ShopEvent(int itemId);

    std::vector<Handle<UIButtonAnimator>> tabButtons;
    std::vector<Handle<Node>> storeContents;
    Slots shopGemGoodsElements;
    Slots shopCoinGoodsElements;
    Slots shopDailyGoodsElements;
    Slots shopBoostElements;
    std::vector<Handle<ShopDailyPackageElements>> shopDailyBoostElements;
    Slots shopPackageElements;
    Handle<Text> saleDayText;
    Handle<Node> gemTitle;
    Handle<Node> gemDiscountTitle;
    ShopCatalog _shodDatas;
    E_Shop_Category _shopTabType = E_Shop_Category::None;
    Task<> coShopEvent;
    double _nextPackageTapTime = 0;
};
