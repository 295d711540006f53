/*
 * Sums up the stage's rewards, shows one cell per item and handles the coin doubling. SetRewards
 * remembers the coin cell and its total, which the bonus later grants and redraws.
 * _isBonusReceived ties the parts together: it sets the shown amount, hides the double button and
 * stops a second grant. It outlives a closing, so only an opening with "IsReset" clears it.
 */
#include "ui/ingame/stage/UIPopup_GameSuccess.h"

#include "data/TableManager.h"
#include "engine/core/OrderedMap.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "services/Vaz_AD.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/rows/PackageItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIPopup_GameSuccess, UIPopup, _rewardBaseItems, _continueButton, _doubleButton)

void UIPopup_GameSuccess::OnUIInit() {
    UIPopup::OnUIInit();
    InitRewardItemPool();
    _continueButton->SetListener([this] { OnClick_Continue(); });
    _doubleButton->SetListener(WhileOpened(this, [this] { OnClick_Double(); }));
}

void UIPopup_GameSuccess::InitRewardItemPool() {
    for (const E_RewardLevel level : {E_RewardLevel::Normal, E_RewardLevel::Special}) {
        const auto index = static_cast<size_t>(level);
        // The prefab list is indexed by level: 0 for Normal, 1 for Special. A level without a
        // prefab gets no pool, and SetRewards leaves out its items.
        if (index < _rewardBaseItems.size()) _rewardItemPools[level].Init(_rewardBaseItems[index]);
    }
}

void UIPopup_GameSuccess::OnUIOpen() {
    if (GetParam<bool>("IsReset")) _isBonusReceived = false;
    SetRewards();
    SetBonusCoinButton();
}

UIPopup_GameSuccess::E_RewardLevel UIPopup_GameSuccess::GetRewardLevel(const Table_Item_Data& item) {
    return item.Type == E_Item::Coin ? E_RewardLevel::Normal : E_RewardLevel::Special;
}

void UIPopup_GameSuccess::SetRewards() {
    _coinItem = nullptr;
    _coinAmount = 0;
    // Gives back the cells of the previous opening before new ones are taken.
    for (auto& [level, pool] : _rewardItemPools) pool.PushAll();

    // Rewards of the same item are merged, so coins of 50 and 30 give one cell with 80. Doubling
    // relies on this, as it knows just one coin cell and one amount.
    OrderedMap<const Table_Item_Data*, int> totals;
    for (const RewardInfo& reward : GameScene::Inst->StageRewards) {
        const Table_Item_Data* item = TableManager::Item->Find(reward.ItemIndex);
        if (item && reward.ItemValue > 0) totals[item] += reward.ItemValue;
    }

    for (const auto& [item, total] : totals) {
        const auto pool = _rewardItemPools.find(GetRewardLevel(*item));
        if (pool == _rewardItemPools.end()) continue;
        PackageItem* cell = pool->second.Pop();
        // Reused cells keep their old place among their siblings; moving each to the end makes the
        // display follow the order of totals.
        cell->GetNode()->SetAsLastSibling();
        cell->SetUI(item, total);
        if (item->Type == E_Item::Coin) {
            _coinItem = cell;
            _coinAmount = total;
        }
    }
    UpdateCoinItemValue();
}

void UIPopup_GameSuccess::UpdateCoinItemValue() {
    // After the bonus, a total of 80 shows as 160, also when the popup is opened again without a
    // reset.
    if (_coinItem) _coinItem->ChangeValue(E_ItemQntType::Count, _isBonusReceived ? _coinAmount * 2 : _coinAmount);
}

void UIPopup_GameSuccess::SetBonusCoinButton() {
    const Table_Stage_Data* stage = GameScene::Inst->StageData;
    // Difficulty 0 marks a bonus stage, which gets no doubling. Without stage data the offer is
    // not ruled out.
    const bool isBonusStage = stage && stage->StageDifficult == 0;
    _doubleButton->SetActive(TutorialManager::Inst->IsClearTutorialContents(E_Content::Ad2Reward) && !isBonusStage &&
                             !_isBonusReceived);
}

void UIPopup_GameSuccess::OnClick_Double() {
    if (_isBonusReceived) return;
    // Bind ties both callbacks to this popup, since the ad may end after it is gone.
    Vaz_AD::Inst->ShowRewardAd(E_RewardADLog::DoubleCoin, -1, Bind(this, [this] { OnReceiveBonusCoin(); }),
                               Bind(this, [] { UIManager::Inst->ShowToastMessage("fail"); }));
}

void UIPopup_GameSuccess::OnReceiveBonusCoin() {
    // The flag is set before anything is granted, so a repeated callback adds no coins, and
    // UpdateCoinItemValue below already sees it.
    if (std::exchange(_isBonusReceived, true)) return;
    // The stage has granted them once already.
    UserDataManager::Inst->Goods->AddGoods(E_Item::Coin, _coinAmount);
    UpdateCoinItemValue();
    if (_coinItem) {
        // Showing it anew replays its animation.
        _coinItem->SetActive(false);
        _coinItem->SetActive(true);
    }
    SetBonusCoinButton();
}

void UIPopup_GameSuccess::OnClick_Continue() {
    GameScene::Inst->ExitGameScene({{"IsMainGameSuccess", true}});
}
