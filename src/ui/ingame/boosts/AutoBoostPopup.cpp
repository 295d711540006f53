/*
 * Fills the slot row with the auto boosts, answers taps on it and collects the picked items.
 * OnUIInit loads the boost data and must come before SetBoosterElems, or the row has no slots.
 * Taps return through OnClickBoost.
 */
#include "ui/ingame/boosts/AutoBoostPopup.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"

REGISTER_COMPONENT(AutoBoostPopup, UIPopup, _boosterElements)

namespace {

constexpr int LEVEL_STRING = 1100;

}  // namespace

std::string AutoBoostPopup::StageTitle(const Table_Stage_Data& stage) {
    return Format(Util::GetDes(LEVEL_STRING), stage.StageNo);
}

void AutoBoostPopup::OnUIInit() {
    UIPopup::OnUIInit();
    _boostItemData = TableUtil::GetBoostElemDataGroupPerType(E_BoostType::Auto);
}

void AutoBoostPopup::SetBoosterElems(int stageIndex) {
    // The fill action may capture locals by reference because it is used only during this call.
    // The refresh action is kept by the list, so it captures nothing but this.
    _boosterElements.Set(
        static_cast<int>(_boostItemData.size()),
        [&](int index, BoostElement* slot) {
            slot->Set(this, stageIndex, _boostItemData[index], [this](BoostElement* tapped) { OnClickBoost(tapped); });
        },
        [this](int, BoostElement* slot) { RefreshBoost(slot); });
}

void AutoBoostPopup::OnClickBoost(BoostElement* slot) {
    // A tap in the None or Infinite state does nothing, so a running timed boost cannot be
    // deselected.
    if (slot->State() == BoostElement::E_BoostElemState::Ready) {
        slot->SetSelected(!slot->IsSelected());
        slot->Refresh();
    } else if (slot->State() == BoostElement::E_BoostElemState::NeedBuy) {
        slot->ShowBuyPopup();
    }
}

std::vector<int> AutoBoostPopup::GetSelectedAutoBoostItems() const {
    std::vector<int> items;
    _boosterElements.Execute([&](int, BoostElement* slot) {
        if (slot->IsSelected() && slot->ItemData()) items.push_back(slot->ItemData()->Index);
    });
    return items;
}
