/*
 * Draws one reward tile of the ad bank and tells the popup what it pays and whether it is locked.
 * A tap is only reported through `onSelect`; the popup decides what is selected and calls
 * SetSelected.
 */
#include "ui/shop/banks/ADBankRewardElement.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Bank.h"

REGISTER_COMPONENT(ADBankRewardElement, BaseElements, _amountText, _selectedObjs, _lockedObjs)

void ADBankRewardElement::SetElement(const Table_AdBank_Data* reward,
                                     std::function<void(ADBankRewardElement*)> onSelect) {
    _data = reward;
    SetRewardUI();
    // The marks show the state at this moment, while IsLocked reads the bank afresh whenever it is
    // called.
    SetLocked(IsLocked());
    button->SetListener([this, onSelect] { Invoke(onSelect, this); });
}

// Follows RewardId to a package and its ItemId to an item. If either is missing, `item` is null,
// `amount` is 0 and the result is false, so check it before using them.
bool ADBankRewardElement::TryGetElementInfo(const Table_Item_Data*& item, int& amount) const {
    const Table_Package_Data* package = _data ? TableManager::Package->Require(_data->RewardId) : nullptr;
    item = package ? TableManager::Item->Require(package->ItemId) : nullptr;
    amount = item ? package->ItemValue : 0;
    return item != nullptr;
}

void ADBankRewardElement::SetRewardUI() {
    const Table_Item_Data* item = nullptr;
    int amount = 0;
    if (!TryGetElementInfo(item, amount)) return;
    Util::SetSprite(icon, ResourceManager::E_Atlas::Icon_Common, item->Icon);
    _amountText->SetText(Format("x{0}", amount));
}

bool ADBankRewardElement::IsLocked() const {
    const int saved = UserDataManager::Inst->Bank->GetADBankSaveAmount();
    // With limits of 5 and 10 and 7 saved, a default reward is open and a rare one locked. A tile
    // without data is locked too.
    switch (_data ? _data->RewardType : E_AdBank::None) {
        case E_AdBank::Default:
            return saved < TableManager::Config_Setting->AdBankEnableReward;
        case E_AdBank::Rare:
            return saved < TableManager::Config_Setting->AdBankMaxReward;
        default:
            return true;
    }
}

void ADBankRewardElement::SetLocked(bool isLocked) {
    for (Node* mark : _lockedObjs) mark->SetActive(isLocked);
}

void ADBankRewardElement::SetSelected(bool isSelected) {
    for (Node* mark : _selectedObjs) mark->SetActive(isSelected);
}
