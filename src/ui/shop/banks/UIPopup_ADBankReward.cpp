/*
 * Offers the ad bank's rewards in a default and a rare area, and pays out the chosen one. OnUIInit
 * groups the table rows by type, and each opening refills both pools and clears the choice. A tap
 * only moves the selection; the receive button pays.
 */
#include "ui/shop/banks/UIPopup_ADBankReward.h"

#include "data/TableManager.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIPopup_ADBankReward, UIPopup, _defaultElemParent, _rareElemParent, _disableButton, _receiveButton)

void UIPopup_ADBankReward::OnUIInit() {
    UIPopup::OnUIInit();
    _defaultPool.Init(_defaultElemParent.Get());
    _rarePool.Init(_rareElemParent.Get());
    for (const Table_AdBank_Data& reward : TableManager::AdBank->Rows()) {
        // These point into the table, so its rows must stay in place while the popup uses them.
        _cachedRewardData[reward.RewardType].push_back(&reward);
    }
    _receiveButton->SetListener(WhileOpened(this, [this] { OnClick_Receive(); }));
}

void UIPopup_ADBankReward::OnUIOpen() {
    // The tiles are about to be refilled, so an old choice could point to one that now carries
    // another reward.
    _selectedElement = nullptr;
    SetArea(E_AdBank::Default, _defaultPool);
    SetArea(E_AdBank::Rare, _rarePool);
    RefreshSelected();
}

void UIPopup_ADBankReward::SetArea(E_AdBank type, CommonPool<ADBankRewardElement>& pool) {
    pool.PushAll();
    for (const Table_AdBank_Data* reward : _cachedRewardData[type]) {
        pool.Pop()->SetElement(reward, [this](ADBankRewardElement* element) { OnClick_Item(element); });
    }
}

void UIPopup_ADBankReward::RefreshSelected() {
    const ADBankRewardElement* selected = _selectedElement;
    for (const auto* pool : {&_defaultPool, &_rarePool}) {
        pool->Execute([selected](ADBankRewardElement* element) { element->SetSelected(element == selected); });
    }
    _disableButton->SetActive(selected == nullptr);
    _receiveButton->SetActive(selected != nullptr);
}

void UIPopup_ADBankReward::OnClick_Item(ADBankRewardElement* element) {
    if (element->IsLocked()) return;
    _selectedElement = element;
    RefreshSelected();
}

void UIPopup_ADBankReward::OnClick_Receive() {
    const Table_Item_Data* item = nullptr;
    int amount = 0;
    // Checked before anything is paid: a reward whose item can't be found neither adds goods nor
    // empties the bank.
    if (!_selectedElement || !_selectedElement->TryGetElementInfo(item, amount)) return;
    UserDataManager::Inst->Goods->AddItem(item->Index, amount).FlyStartTransform(_receiveButton.Get());
    UserDataManager::Inst->Bank->OnADBankReceived();
    CloseUI();
}
