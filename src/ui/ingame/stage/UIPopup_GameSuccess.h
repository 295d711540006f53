#pragma once

#include <map>

#include "app/CommonPool.h"
#include "ui/framework/UIPopup.h"

class PackageItem;
struct Table_Item_Data;

// Shows what a won stage granted, offers to double its coins once for an advertisement, and leaves for the lobby. The
// open parameter "IsReset" (bool) makes the offer anew.
class UIPopup_GameSuccess : public UIPopup {
    COMPONENT(UIPopup_GameSuccess)

public:
    // Which look a reward's cell has: coins are Normal.
    NESTED_ENUM(E_RewardLevel, int32_t, Normal, Special);

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    static E_RewardLevel GetRewardLevel(const Table_Item_Data& item);

    void InitRewardItemPool();
    void SetRewards();
    void UpdateCoinItemValue();
    void SetBonusCoinButton();
    void OnClick_Double();
    void OnReceiveBonusCoin();
    void OnClick_Continue();

    std::vector<Handle<PackageItem>> _rewardBaseItems;
    std::map<E_RewardLevel, CommonPool<PackageItem>> _rewardItemPools;
    Handle<UIButton> _continueButton;
    Handle<UIButton> _doubleButton;

    bool _isBonusReceived = false;
    Handle<PackageItem> _coinItem;
    int _coinAmount = 0;
};
