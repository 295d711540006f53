#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/shop/rows/PackageItem.h"

struct Table_AdReward_Data;

// Offers a gift, drawn anew at every opening, for watching an advertisement.
class UIPopup_AdReward : public UIPopup {
    COMPONENT(UIPopup_AdReward)

protected:
    void OnUIOpen() override;

private:
    void SetRewardData();
    void SetRewardUI();
    void SetButton();

    Handle<Text> _titleText;
    Handle<PackageItem> _packageItem;
    Handle<UIButton> _receiveButton;
    const Table_AdReward_Data* RewardData = nullptr;
};
