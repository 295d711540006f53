/*
 * Shows a costume's picture and buffs, and a purchase button when both a shop row and the button
 * exist. The button only reports back: it closes the popup and calls the opener's callback, so no
 * payment or change of costume happens here.
 */
#include "ui/lobby/costume/UIPopup_CostumeFittingRoomInfo.h"

#include "app/Util.h"
#include "data/TableUtil.h"
#include "data/tables/Records.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Costume.h"

namespace {

constexpr int WEAR = 6006;

}  // namespace

REGISTER_COMPONENT(UIPopup_CostumeFittingRoomInfo, UIPopup, buffTextList, buffObjList, costumeImage,
                   Optional(_purchaseBtn))

void UIPopup_CostumeFittingRoomInfo::OnUIOpen() {
    TryGetParam("CustomerCostume", _costumeData);
    TryGetParam("BuffAll", _allBuff);
    TryGetParam("OnPurchase", _onPurchase);
    TryGetParam("OnMove", _onMove);
    TryGetParam("Shop", _shopData);
    if (_purchaseBtn) _purchaseBtn->SetActive(_costumeData && _shopData);
    if (!_costumeData) return CloseWhenOpened();

    if (!_costumeData->DisplayIcon.empty())
        Util::SetSprite(costumeImage, ResourceManager::E_Atlas::Icon_Costume, _costumeData->DisplayIcon);
    ShowBuffs();
    if (_purchaseBtn && _shopData) ShowPurchaseButton();
}

void UIPopup_CostumeFittingRoomInfo::ShowBuffs() {
    const std::vector<std::string> buffs = _allBuff ? TableUtil::GetCostumeAllBuffName(_costumeData->Customer)
                                                    : TableUtil::GetCostumeBuffName(_costumeData);
    // A buff needs both a text and an object, so the shortest list decides. With five buffs, four
    // texts and three objects, three buffs show and the fourth text reads "-".
    const size_t count = std::min({buffs.size(), buffTextList.size(), buffObjList.size()});
    for (size_t i = 0; i < buffTextList.size(); ++i) buffTextList[i]->SetString(i < count ? buffs[i] : "-");
    for (size_t i = 0; i < buffObjList.size(); ++i) buffObjList[i]->SetActive(i < count);
}

void UIPopup_CostumeFittingRoomInfo::ShowPurchaseButton() {
    const bool isOwned = UserDataManager::Inst->Costume->IsPurchasedCostume(_costumeData->Index);
    _purchaseBtn->SetColor(isOwned ? E_ButtonColor::DISABLE : E_ButtonColor::GREEN);
    _purchaseBtn->ButtonText()->SetString(isOwned ? Util::GetDes(WEAR) : std::to_string(_shopData->BuyValue));
    _purchaseBtn->SetIcon(ResourceManager::E_Atlas::Icon_Common, "Icon_Gem");
    _purchaseBtn->EnableDetailIcon(!isOwned);
    // Ownership is captured when the button is drawn, so a tap does what the label promises: an
    // owned costume goes to _onMove, another to _onPurchase. Closing first leaves the callback
    // free to open something else.
    _purchaseBtn->SetListener(WhileOpened(this, [this, isOwned] {
        CloseUI();
        isOwned ? Invoke(_onMove, _costumeData) : Invoke(_onPurchase, _shopData);
    }));
}
