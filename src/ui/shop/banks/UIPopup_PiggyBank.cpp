/*
 * Supplies the base bank popup with the piggy bank's amounts and icon, and sells what is saved
 * through a shop button. Refresh draws the amounts and then sets up whichever button suits them. A
 * purchase ends in PayOut, which credits the saved amount and informs the bank before it turns to
 * the popup.
 */
#include "ui/shop/banks/UIPopup_PiggyBank.h"

#include "app/EditorUtil.h"
#include "app/EffectManager.h"
#include "app/VFX_EarnText.h"
#include "data/TableManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "ui/shop/purchase/UIExtension_Shop.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_Goods.h"

namespace {

constexpr int PURCHASE_COMPLETE = 1052;
constexpr int ABOVE_POPUPS = 3000;

}  // namespace

REGISTER_COMPONENT(UIPopup_PiggyBank, UIPopup_BaseBank, _infoButton, _purchaseDisableButton, _purchaseEnableButton,
                   _editorTestArea, _testFillButton)

void UIPopup_PiggyBank::OnUIInit() {
    UIPopup_BaseBank::OnUIInit();
    _infoButton->SetListener(OnClick_Info);
    _testFillButton->SetListener([this] { OnClick_TestFill(); });
    _editorTestArea->SetActive(EditorUtil::IsEditor());
}

void UIPopup_PiggyBank::Refresh() {
    RefreshBankInfo();
    RefreshPiggyBankBuyButton();
}

int UIPopup_PiggyBank::GetAmount_Saved() const {
    return UserDataManager::Inst->Bank->GetPiggyBankSaveAmount();
}

int UIPopup_PiggyBank::GetAmount_EnableBuy() const {
    return TableManager::Config_Setting->PiggyBankEnableBuyGem;
}

int UIPopup_PiggyBank::GetAmount_Max() const {
    return TableManager::Config_Setting->PiggyBankMaxGem;
}

const Sprite* UIPopup_PiggyBank::GetIconSprite() const {
    const Table_Item_Data* item = TableManager::Item->Find(TableManager::Config_Setting->PiggyBankRewardItemId);
    // An item without a table row gives a null sprite, which RefreshBankInfo passes on to the
    // images.
    return item ? ResourceManager::Inst->LoadFromAtlas(ResourceManager::E_Atlas::Icon_Common, item->Icon) : nullptr;
}

void UIPopup_PiggyBank::RefreshPiggyBankBuyButton() {
    const bool isReady = GetAmount_Saved() >= GetAmount_EnableBuy();
    _purchaseEnableButton->SetActive(isReady);
    _purchaseDisableButton->SetActive(!isReady);

    UIButton* shown = isReady ? _purchaseEnableButton : _purchaseDisableButton;
    // The callback holds a Handle instead of `this`, because the popup may be gone when the
    // purchase completes. PayOut then gets null.
    UIExtension_Shop::SetShopButton(
        shown, TableManager::Config_Setting->PiggyBankShopId, [popup = Handle(this)] { PayOut(popup); }, 0,
        UIExtension_Shop::E_UIBtnArea::Detail);
    // This has to follow SetShopButton, which was given the purchase callback. Removed any
    // earlier, the listener could be back on a button that must not sell.
    if (!isReady) shown->RemoveListener();
}

// The gems arrive whether or not the popup is still there.
void UIPopup_PiggyBank::PayOut(UIPopup_PiggyBank* popup) {
    const UserDataManager& user = *UserDataManager::Inst;
    const int itemIndex = TableManager::Config_Setting->PiggyBankRewardItemId;
    // Read before the bank is told of the purchase, so the credit and the effect both use the
    // amount that was saved until then.
    const int amount = user.Bank->GetPiggyBankSaveAmount();
    UserGoodsHandler& flight = user.Goods->AddItem(itemIndex, amount);
    user.Bank->OnPiggyBankPurchased();
    UIManager::Inst->ShowToastMessage(PURCHASE_COMPLETE);
    // The goods are credited and the bank is informed by now. What follows is only display and
    // needs the popup's button.
    if (!popup) return;

    flight.FlyStartTransform(popup->_purchaseEnableButton.Get());
    popup->PiggyBankReceiveEffect(itemIndex, amount);
    popup->Refresh();
    popup->CloseUI();
}

void UIPopup_PiggyBank::PiggyBankReceiveEffect(int itemIndex, int amount) {
    if (!TableManager::Item->Find(itemIndex)) return;
    const Vec2 position = _purchaseEnableButton->GetCenterTransform()->Position();
    const auto showAmount = [amount](VFXObject* effect) {
        // An effect of another class is still shown, just without an amount.
        if (auto* text = dynamic_cast<VFX_EarnText*>(effect)) text->ShowEarnText(amount);
    };
    EffectManager::Inst->ShowVFX("Fx_EarnText", nullptr, position, SortingLayer::UI, ABOVE_POPUPS, true, showAmount);
}

void UIPopup_PiggyBank::OnClick_Info() {
    UIManager::Inst->ShowPopupUI("UI_Popup_Info_PiggyBank", E_UIDir::Main);
}

void UIPopup_PiggyBank::OnClick_TestFill() {
    // Adds the maximum to what is already saved, whereas the ad bank's test buttons set the amount
    // outright.
    UserDataManager::Inst->Bank->AddPiggyBankSaveAmount(GetAmount_Max());
    OpenUI();
}
