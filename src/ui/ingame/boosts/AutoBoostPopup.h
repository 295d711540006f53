#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/ingame/boosts/BoostElement.h"

struct Table_Stage_Data;

// A popup about one stage, with the row of auto-boost slots. A tap picks an owned boost, or offers to buy one that is
// not owned.
class AutoBoostPopup : public UIPopup {
    COMPONENT(AutoBoostPopup)

public:
    // The items of the picked slots, in slot order.
    std::vector<int> GetSelectedAutoBoostItems() const;

    void OnUpdateGoods() override { _boosterElements.Refresh(); }

protected:
    void OnUIInit() override;

    static std::string StageTitle(const Table_Stage_Data& stage);

    void SetBoosterElems(int stageIndex);
    virtual void OnClickBoost(BoostElement* slot);
    virtual void RefreshBoost(BoostElement* slot) { slot->Refresh(); }

    UIList<BoostElement> _boosterElements;

private:
    std::vector<BoostElementDataGroup> _boostItemData;
};
