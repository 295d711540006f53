/*
 * Pays out a set of earned goods once, plain or doubled. Each opening puts its goods into a shared
 * map, and the buttons, the advertisement's callbacks and the end of closing all lead to
 * ReciveEventReward, which empties that map as it pays. Whichever comes first grants the goods,
 * and the later ones find nothing left.
 */
#include "ui/shop/rewards/UIPopup_RewardConfirm.h"

#include "data/TableManager.h"
#include "services/Vaz_AD.h"
#include "ui/framework/IUITop.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/purchase/PackageReciveManager.h"

REGISTER_COMPONENT(UIPopup_RewardConfirm, UIPopup, rewardButton, rewardx2Button, packageItems)

void UIPopup_RewardConfirm::OnUIInit() {
    UIPopup::OnUIInit();
    rewardButton->SetListener([this] { OnClick_Close(); });
    rewardx2Button->SetListener(WhileOpened(this, [this] {
        Vaz_AD::Inst->ShowRewardAd(E_RewardADLog::DoubleCoin, -1, TakeAction(true), TakeAction(false));
    }));
}

void UIPopup_RewardConfirm::OnUIOpen() {
    // Settles what a previous opening may still owe before its map is replaced; at the first
    // opening the pointer is null and nothing is paid.
    ReciveEventReward(_packages, false);
    _packages = std::make_shared<OrderedMap<int, int>>(GetParam<OrderedMap<int, int>>("package"));

    auto cell = packageItems.begin();
    for (const auto& [itemId, amount] : *_packages) {
        const Table_Item_Data* item = TableManager::Item->Find(itemId);
        // An unknown item uses up no cell. Goods beyond the last cell are not shown, but they stay
        // in the map and are still granted.
        if (!item || cell == packageItems.end()) continue;
        (*cell)->SetUI(item, amount);
        (*cell++)->SetActive(true);
    }
    for (; cell != packageItems.end(); ++cell) (*cell)->SetActive(false);
}

void UIPopup_RewardConfirm::OnClick_Close() {
    if (UIState() == E_UIState::Opened) TakeAction(false)();
}

// For a close by code.
void UIPopup_RewardConfirm::OnUICloseEnd() {
    ReciveEventReward(_packages, false);
}

// Without the closing animation, so that the goods and the opener's record of them are saved in the same frame.
Action UIPopup_RewardConfirm::TakeAction(bool isDoubled) {
    // The map is captured with the callback, so a late answer settles its own opening. It closes
    // the popup only if that opening is still the current one.
    return [popup = Handle(this), owed = _packages, isDoubled] {
        ReciveEventReward(owed, isDoubled);
        if (popup && popup->_packages == owed) popup->CloseUI(false);
    };
}

void UIPopup_RewardConfirm::ReciveEventReward(const Owed& owed, bool isDoubled) {
    if (!owed) return;
    PackageReciveManager::ItemAmounts items;
    // Emptied before anything is granted, so a second call cannot pay again. An amount of 3
    // becomes 6 when doubled.
    for (const auto& [itemId, amount] : std::exchange(*owed, {})) {
        if (const Table_Item_Data* item = TableManager::Item->Find(itemId))
            items[item] = isDoubled ? amount * 2 : amount;
    }
    const IUITop* goodsBar = UIManager::Inst->UIBase_Main_Top();
    PackageReciveManager::Inst->RecivePackages(items, nullptr, goodsBar ? goodsBar->TopHudTrans() : nullptr);
}
