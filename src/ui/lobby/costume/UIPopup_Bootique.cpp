/*
 * Lists the current theme's bundles and single costumes and sends their purchases to
 * PackageReciveManager. Opening and every later refresh take the same path: Refresh resets the
 * limited shop data, updates the goods display and has SetElements fill both lists from the
 * tables. The row elements are pooled, so a refresh reuses them and hides those left over.
 * Purchase handlers check ownership again when tapped and then schedule a refresh, which brings
 * the rows up to date.
 */
#include "ui/lobby/costume/UIPopup_Bootique.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/bars/UIBase_Main_Bottom.h"
#include "ui/shop/purchase/PackageReciveManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Costume.h"
#include "userdata/UserData_Shop.h"

namespace {

constexpr int PACKAGE_SALE_TERM = 6003;
constexpr int COSTUME_SALE_TERM = 6004;
constexpr float REFRESH_DELAY = 0.1f;

// A row still offers its product until the refresh, so every payment asks the player's data first.
bool OwnsCostumeOf(const Table_Shop_Data* shop) {
    // The first entry stands for the product, as it does in ShopCostumeElements. A product without
    // contents counts as not owned.
    const PackageRows contents = TableUtil::GetShopPackages(shop->PackageGroupId);
    return !contents.empty() && UserDataManager::Inst->Costume->IsPurchasedCostume(contents.front()->ItemId);
}

}  // namespace

REGISTER_COMPONENT(UIPopup_Bootique, UIPopup, saleDayText, saleDayPackageText, shopCostumePrefab,
                   shopCostumePackagePrefab)

void UIPopup_Bootique::OnUIOpen() {
    // The tab bar makes way for the popup and returns in OnUICloseEnd, so the two calls belong
    // together.
    if (UIBase* tabBar = UIManager::Inst->UiBase_Main_Bottom()) tabBar->CloseUI();
    // The player needs to see the gems that there are to spend.
    if (UIBase* goodsBar = UIManager::Inst->GetUI("UI_Base_Main_Top", E_UICanvas::UI))
        goodsBar->GetNode()->SetAsLastSibling();
    Refresh();
}

void UIPopup_Bootique::OnUICloseEnd() {
    if (UIBase* tabBar = UIManager::Inst->UiBase_Main_Bottom()) tabBar->OpenUI();
}

void UIPopup_Bootique::Refresh() {
    // The reset comes before SetElements, because the rows read the shop data while they are being
    // filled.
    UserDataManager::Inst->Shop->ResetLimitedShop();
    UIManager::Inst->UpdateGoodsUI();
    SetElements();
}

Routine UIPopup_Bootique::RefreshSoon() {
    // The wait leaves a moment between the purchase call and the rebuilding of the rows.
    co_await Seconds(REFRESH_DELAY);
    Refresh();
}

void UIPopup_Bootique::SetElements() {
    const Table_Theme_Data* theme = TableUtil::GetThemeData();
    if (!theme) {
        // Without a theme there is nothing to sell: the empty lists hide all the elements of an
        // earlier refresh, and the popup is told to close.
        SetPackageElements({});
        SetSeasonCostumeElements({});
        return CloseWhenOpened();
    }
    SetPackageElements(TableUtil::GetThemeCostumeBoutique(theme->Index, E_Shop_SubCategory::BoutiquePackage));
    SetSeasonCostumeElements(TableUtil::GetThemeCostumeBoutique(theme->Index, E_Shop_SubCategory::Season));

    // Both sale texts show the same dates, since bundles and costumes share the theme's term.
    const std::string term = " : " + Util::ConvertToDate(theme->TermStart, theme->TermEnd);
    saleDayText->SetString(Util::GetDes(COSTUME_SALE_TERM) + term);
    saleDayPackageText->SetString(Util::GetDes(PACKAGE_SALE_TERM) + term);
}

const Table_Shop_Data* UIPopup_Bootique::GetShopData(int shopId) {
    return TableManager::Shop->Find(shopId);
}

// Elements are matched to rows by position, not by product. With three elements and two valid
// rows, the first two are filled again and the third is hidden.
void UIPopup_Bootique::SetPackageElements(const BoutiqueRows& rows) {
    size_t used = 0;
    for (const Table_Boutique_Data* row : rows) {
        const Table_Shop_Data* shop = GetShopData(row->ShopId);
        // A row whose product is not in the shop table is skipped without using up an element, so
        // no gap appears in the list.
        if (!shop) continue;
        if (used == costumePackageElements.size()) CreatePackageElement();
        ConfigurePackageElement(costumePackageElements[used++], shop);
    }
    while (used < costumePackageElements.size()) costumePackageElements[used++]->ActiveUI(false);
}

// Works like SetPackageElements, with a pool of its own for the single costumes.
void UIPopup_Bootique::SetSeasonCostumeElements(const BoutiqueRows& rows) {
    size_t used = 0;
    for (const Table_Boutique_Data* row : rows) {
        const Table_Shop_Data* shop = GetShopData(row->ShopId);
        if (!shop) continue;
        if (used == shopCostumeElements.size()) CreateCostumeElement();
        ConfigureCostumeElement(shopCostumeElements[used++], shop);
    }
    while (used < shopCostumeElements.size()) shopCostumeElements[used++]->ActiveUI(false);
}

void UIPopup_Bootique::CreatePackageElement() {
    costumePackageElements.emplace_back(Clone(shopCostumePackagePrefab, shopCostumePackagePrefab->GetNode()->Parent()));
}

void UIPopup_Bootique::CreateCostumeElement() {
    shopCostumeElements.emplace_back(Clone(shopCostumePrefab, shopCostumePrefab->GetNode()->Parent()));
}

void UIPopup_Bootique::ConfigurePackageElement(BoutiquePackageElements* element, const Table_Shop_Data* shop) {
    element->SetUI(shop, [this](const Table_Shop_Data* product, PackageRows, Node*) {
        // Bundles go by the purchase history and not by the costume owned, which matches how
        // BoutiquePackageElements disables its button.
        if (UserDataManager::Inst->Shop->HassPurshaseHistory(product->Index)) return;
        PackageReciveManager::Inst->OnPurchaseProcess(product, GetNode(), Bind(this, [this] {
                                                          // The purchase may finish after the popup has been
                                                          // hidden, and then there is nothing to refresh.
                                                          if (IsActiveInTree()) StartCoroutine(RefreshSoon());
                                                      }));
    });
}

void UIPopup_Bootique::ConfigureCostumeElement(ShopCostumeElements* element, const Table_Shop_Data* shop) {
    const auto onPurchase = [this](const Table_Shop_Data* product, PackageRows contents, Node* row) {
        // The check must come first, because a second tap before the refresh would start another
        // payment for the same costume.
        if (OwnsCostumeOf(product)) return;
        PackageReciveManager::Inst->OnPurchaseProcess(product, std::move(contents), row);
        StartCoroutine(RefreshSoon());
    };
    element->SetUI(shop, onPurchase, nullptr, [this](const Table_Shop_Data* product) { OnClick_Info(product); });
}

void UIPopup_Bootique::OnClick_Info(const Table_Shop_Data* shop) {
    const std::vector<const Table_Costume_Data*> costumes = TableUtil::GetThemeCostume(shop);
    // A product without a costume has no details to show, so the tap does nothing.
    if (costumes.empty() || !costumes.front()) return;
    const auto onPurchase = Bind(this, [this](const Table_Shop_Data* product) {
        // The info popup can stay open after the costume has been bought, so ownership is checked
        // at the tap and not when the popup opens.
        if (OwnsCostumeOf(product)) return;
        PackageReciveManager::Inst->OnPurchaseProcess(product, GetNode());
        StartCoroutine(RefreshSoon());
    });
    OpenCostumeInfoPopup(costumes.front(), shop, onPurchase, nullptr);
}

void UIPopup_Bootique::OpenCostumeInfoPopup(const Table_Costume_Data* costume, const Table_Shop_Data* shop,
                                            UIPopup_CostumeFittingRoomInfo::PurchaseAction onPurchase,
                                            UIPopup_CostumeFittingRoomInfo::MoveAction onMove) {
    // The values are handed over by name, so these keys have to match the ones that the popup
    // reads.
    UIManager::Inst->ShowPopupUI("UI_Popup_CostumeInfo", E_UIDir::Main,
                                 {{"CustomerCostume", costume},
                                  {"BuffAll", false},
                                  {"OnPurchase", onPurchase},
                                  {"OnMove", onMove},
                                  {"Shop", shop}});
}
