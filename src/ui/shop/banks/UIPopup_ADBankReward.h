/*
 * Declares a popup with two pooled areas of reward tiles that share a single selection.
 */
#pragma once

#include <map>

#include "app/CommonPool.h"
#include "ui/framework/UIPopup.h"
#include "ui/shop/banks/ADBankRewardElement.h"

// Lets the player pick one reward, which empties the ad bank.
class UIPopup_ADBankReward : public UIPopup {
    COMPONENT(UIPopup_ADBankReward)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void SetArea(E_AdBank type, CommonPool<ADBankRewardElement>& pool);
    void RefreshSelected();
    void OnClick_Item(ADBankRewardElement* element);
    void OnClick_Receive();

    Handle<Node> _defaultElemParent;
    Handle<Node> _rareElemParent;
    Handle<UIButton> _disableButton;
    Handle<UIButton> _receiveButton;
    CommonPool<ADBankRewardElement> _defaultPool;
    CommonPool<ADBankRewardElement> _rarePool;
    // Null means that nothing is chosen, and the disabled button then takes the receive button's
    // place.
    Handle<ADBankRewardElement> _selectedElement;
    // Grouped in OnUIInit and read on each opening. The rows belong to the table.
    std::map<E_AdBank, std::vector<const Table_AdBank_Data*>> _cachedRewardData;
};
