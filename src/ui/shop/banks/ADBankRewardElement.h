#pragma once

#include "ui/framework/widgets/BaseElements.h"

struct Table_AdBank_Data;
struct Table_Item_Data;

// One of the rewards that the ad bank lets the player choose from.
class ADBankRewardElement : public BaseElements {
    COMPONENT(ADBankRewardElement)

public:
    void SetElement(const Table_AdBank_Data* reward, std::function<void(ADBankRewardElement*)> onSelect);
    const Table_AdBank_Data* Data() const { return _data; }
    bool TryGetElementInfo(const Table_Item_Data*& item, int& amount) const;

    // A rare reward needs a full bank.
    bool IsLocked() const;
    void SetLocked(bool isLocked);
    void SetSelected(bool isSelected);

private:
    void SetRewardUI();

    Handle<Text> _amountText;
    std::vector<Handle<Node>> _selectedObjs;
    std::vector<Handle<Node>> _lockedObjs;
    const Table_AdBank_Data* _data = nullptr;
};
