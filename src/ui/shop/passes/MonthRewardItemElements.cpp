/*
 * Draws one reward cell of a pass and turns a click on it into a claim. The three pass setters
 * differ in where they look up a claim and in the smallest amount they print; all then go through
 * Fill, which sets the marks, the icon, the availability and the button. The click listener reads
 * the stored row and `_rewardAble` when it fires, so it follows the latest fill. SetUI is a
 * separate path that only displays a monthly reward and sets up no claim.
 */
#include "ui/shop/passes/MonthRewardItemElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "game/stage/GameScene.h"
#include "ui/framework/UIBase.h"
#include "ui/shop/ShopCommon.h"
#include "ui/shop/passes/PassReward.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_ThemeReward.h"

namespace {

// The key is whatever the pass records claims by: the row's Index for the monthly and season pass,
// the Index and the theme for the theme pass.
bool IsTaken(const auto& claims, bool premium, auto... key) {
    return premium ? claims->IsPremiumReward(key...) : claims->IsFreeReward(key...);
}

}  // namespace

REGISTER_COMPONENT(MonthRewardItemElements, BaseElements, _rewardValueText, _rewardChack, _dimObject, _selectObject,
                   _checkObject, Optional(_premiumeLockObject), _packageItem, Optional(_animatorUnLock))

void MonthRewardItemElements::SetMonethRewardUI(Step row, int missionId, bool premium, bool owned, bool able,
                                                const ClaimCallback& onClaim) {
    SetAmount(row, premium, 2);
    Fill(row, missionId, premium, owned, able, IsTaken(UserDataManager::Inst->MonthReward, premium, row->Index),
         onClaim);
}

void MonthRewardItemElements::SetSeasonRewardUI(Step row, int missionId, bool premium, bool owned, bool able,
                                                const ClaimCallback& onClaim) {
    // An amount of 1 reads "X1" on the premium side and stays blank on the free side, where the
    // text starts at "X2".
    SetAmount(row, premium, premium ? 1 : 2);
    Fill(row, missionId, premium, owned, able, IsTaken(UserDataManager::Inst->Season, premium, row->Index), onClaim);
}

void MonthRewardItemElements::SetThemeRewardUI(Step row, int missionId, int theme, bool premium, bool owned, bool able,
                                               const ClaimCallback& onClaim) {
    SetAmount(row, premium, premium ? 1 : 2);
    const bool taken = IsTaken(UserDataManager::Inst->themeReward, premium, row->Index, theme);
    Fill(row, missionId, premium, owned, able, taken, onClaim);
}

void MonthRewardItemElements::SetUI(Step row, bool premium) {
    const bool taken = IsTaken(UserDataManager::Inst->MonthReward, premium, row->Index);
    SetAmount(row, premium, premium ? 2 : 1);
    _rewardChack->SetActive(taken);
    // The dimming is the reverse of UpdateRewardObjects: here a cell is dim until its reward is
    // taken.
    _dimObject->SetActive(!taken);
    SetRewardIcon(row, premium);
}

void MonthRewardItemElements::PlayUnLockAnimation() {
    // OnInitialized hides the lock once the pass is owned, so it is shown again for the animation
    // to play on.
    Util::SetActive(_premiumeLockObject.Get(), true);
    Util::SetAnimTrigger(_animatorUnLock, "Reward_UnLock");
}

bool MonthRewardItemElements::DetermineRewardAvailability(bool premium, bool owned, bool able, bool taken) {
    // On a reached, unclaimed step the free side is available to everybody, the premium side only
    // to an owner.
    return !taken && able && (!premium || owned);
}

void MonthRewardItemElements::Fill(Step row, int missionId, bool premium, bool owned, bool able, bool taken,
                                   const ClaimCallback& onClaim) {
    // With a missionId of 4, steps 1 to 4 count as eligible for the selection mark and step 5 does
    // not. This mark is separate from `able`, which decides the claim.
    UpdateRewardObjects(taken, missionId >= row->Step, premium, owned);
    SetRewardIcon(row, premium);
    _rewardAble = DetermineRewardAvailability(premium, owned, able, taken);
    OnInitialized(row, onClaim, premium, owned, taken);
    ShopCommon::SetAvailable(button, _rewardAble);
}

void MonthRewardItemElements::SetAmount(Step row, bool premium, int leastShown) {
    const int amount = PassReward::Of(*row, premium).Value;
    _rewardValueText->SetText(amount >= leastShown ? Format("X{0}", amount) : "");
}

void MonthRewardItemElements::UpdateRewardObjects(bool taken, bool isStepEligible, bool premium, bool owned) {
    _rewardChack->SetActive(taken);
    _checkObject->SetActive(taken);
    _dimObject->SetActive(taken);
    _selectObject->SetActive(isStepEligible && (!premium || owned));
}

void MonthRewardItemElements::SetRewardIcon(Step row, bool premium) {
    const PassReward reward = PassReward::Of(*row, premium);
    // The first source that fits wins: the row's own icon, an item, a unit, then the first row of
    // a package. The unit branch needs a stage, since FindUnit returns null without one. If
    // nothing fits, the cell keeps its earlier picture.
    if (!reward.Icon.empty()) {
        Util::SetSprite(icon, ResourceManager::E_Atlas::Icon_Common, reward.Icon);
    } else if (reward.Type == E_RewardType::Item) {
        _packageItem->SetUI(TableManager::Item->Find(reward.Id), reward.Value);
    } else if (reward.IsUnit() && GameScene::Inst) {
        _packageItem->SetUI(reward.FindUnit(), E_CookLevel::Merge, reward.Value);
    } else if (const PackageRows packages = TableUtil::GetShopPackages(reward.Id); !packages.empty()) {
        _packageItem->SetUI(packages.front(), reward.Value);
    }
}

void MonthRewardItemElements::OnInitialized(Step row, const ClaimCallback& onClaim, bool premium, bool owned,
                                            bool taken) {
    ActiveUI(true);
    button->SetActive((!premium || owned) && !taken);
    Util::SetActive(_premiumeLockObject.Get(), premium && !owned);
    // The listener is set anew on each fill, as `premium` is captured by value. The claim may
    // refill this cell while it runs, so the row is passed as a separate copy.
    button->SetListener(WhileOpened(this, [this, premium] {
        if (_rewardAble) Invoke(_rewardCB, Step(_rewardData), premium);
    }));
    // The first callback that isn't empty is kept, and later fills can't replace it. The row, in
    // contrast, changes with each fill.
    if (!_rewardCB) _rewardCB = onClaim;
    _rewardData = row;
}
