/*
 * Shows a single costume of the shop with its icon, an info button and either a price or an owned
 * label. The base class sets up the purchase, while the info tap is handled here. A row that lacks
 * a costume, an icon or package data is hidden instead of shown half filled.
 */
#include "ui/lobby/costume/ShopCostumeElements.h"

#include "app/Util.h"
#include "data/TableUtil.h"
#include "data/tables/Records.h"
#include "ui/framework/UIBase.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Costume.h"

namespace {

constexpr int OWNED = 1015;

}  // namespace

REGISTER_COMPONENT(ShopCostumeElements, ShopGoodsElements, purchasedObject, infoButton)

void ShopCostumeElements::SetUI(const Table_Shop_Data* shop, PurchaseAction onPurchase, PurchaseAction,
                                OpenPopupAction onOpenPopup) {
    ShopGoodsElements::SetUI(shop, std::move(onPurchase), nullptr, nullptr);
    // Rows are reused for other products, so the handler for the former one has to go.
    infoButton->Clicked.Clear();
    infoButton->Clicked.Subscribe(this, WhileOpened(this, [shop, onOpenPopup] { Invoke(onOpenPopup, shop); }));

    const std::vector<const Table_Costume_Data*> costumes = TableUtil::GetThemeCostume(shop);
    _costumeData = costumes.empty() ? nullptr : costumes.front();
    if (!_costumeData || _costumeData->DisplayIcon.empty() || _packageData.empty()) return ActiveUI(false);
    Util::SetSprite(icon, ResourceManager::E_Atlas::Icon_Costume, _costumeData->DisplayIcon);

    // The first package entry alone decides whether the costume is owned.
    const bool isOwned = UserDataManager::Inst->Costume->IsPurchasedCostume(_packageData.front()->ItemId);
    purchasedObject->SetActive(isOwned);
    button->SetEnabled(!isOwned);
    button->SetColor(isOwned ? E_ButtonColor::DISABLE : E_ButtonColor::GREEN);
    // Price and detail text exclude each other: an owned costume swaps its price for the OWNED
    // text.
    button->EnablePrice(!isOwned);
    button->EnableDetail(isOwned);
    button->EnableDetailIcon(false);
    button->ButtonText()->SetString(Util::GetDes(OWNED));
}
