/*
 * Lists the rewards handed to it and grants them on closing, followed by the opener's callback.
 * The optional list tells a missing parameter, which grants nothing and calls nothing, from an
 * empty list, which still runs the callback.
 */
#include "ui/shop/passes/UIPopup_PassFinishReward.h"

#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIPopup_PassFinishReward, UIPopup, _rewardParent)

void UIPopup_PassFinishReward::OnUIInit() {
    UIPopup::OnUIInit();
    _rewardPool.Init(_rewardParent.Get());
}

void UIPopup_PassFinishReward::OnUIOpen() {
    // Clears the previous opening's list, which would otherwise be granted again if the parameter
    // is missing.
    _rewardList.reset();
    if (std::vector<RewardInfo> rewards; TryGetParam("RewardList", rewards)) _rewardList = std::move(rewards);
    _onRewardReceive = GetParam<Action>("OnReceive");
    SetRewardList();
}

void UIPopup_PassFinishReward::SetRewardList() {
    _rewardPool.PushAll();
    if (!_rewardList) return;
    for (const RewardInfo& reward : *_rewardList) {
        PackageItem* cell = _rewardPool.Pop();
        // Pooled cells keep their old place among the siblings, so each is moved to the end to
        // match the list's order.
        cell->GetNode()->SetAsLastSibling();
        // A cell that can't show its reward goes back to the pool; the reward stays in the list
        // and is still granted.
        if (!cell->SetUI(reward)) _rewardPool.Push(cell);
    }
}

void UIPopup_PassFinishReward::OnUIClose() {
    // Emptying the member first means that another close can't grant the list twice.
    const auto rewards = std::exchange(_rewardList, std::nullopt);
    if (!rewards) return;
    UserDataManager::Inst->Goods->ReceiveRewardList(*rewards);
    Invoke(std::exchange(_onRewardReceive, nullptr));
}
