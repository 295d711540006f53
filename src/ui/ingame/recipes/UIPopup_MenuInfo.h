#pragma once

#include "ui/framework/UIPopup.h"

struct Table_Merge_Data;

// Presents one dish with its tier and price. Open parameters: "Title" (Title), "UnitIndex" (int) and "Upgrade" (float:
// what upgrades add to the price).
class UIPopup_MenuInfo : public UIPopup {
    COMPONENT(UIPopup_MenuInfo)

public:
    NESTED_ENUM(Title, int32_t, None, NewMenu, Step);
    using RewardAction = std::function<void(const Table_Merge_Data*)>;

    // Offers the dish's reward, if it has one, until the next open. `onGet` runs once it has been granted.
    void ActivateRewardArea(RewardAction onGet);

    const Table_Merge_Data* UnitData = nullptr;

protected:
    void OnUIOpen() override;

private:
    void SetTitle(Title title, int level);
    void SetUI(const Table_Merge_Data& unit);
    void SetUpgradeInfo(bool isShown, float value);

    Handle<UIText> _titleText;
    Handle<Image> _iconImage;
    Handle<UIText> _nameText;
    Handle<UIText> _priceText;
    Handle<Node> _upgradeArea;
    Handle<UIText> _upgradeText;
    Handle<Node> _rewardArea;
    Handle<Image> _rewardIcon;
    Handle<UIText> _rewardAmountText;
    Handle<UIButton> _rewardGetButton;
};
