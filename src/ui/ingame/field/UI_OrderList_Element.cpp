/*
 * Shows the icon and the served count of one wanted unit. Set prepares the row for a new unit, and
 * Refresh compares each count with the last one to decide whether the row should jump.
 */
#include "ui/ingame/field/UI_OrderList_Element.h"

#include "app/Util.h"
#include "data/tables/StageRecords.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

REGISTER_COMPONENT(UI_OrderList_Element, Component, _baseTr, _orderText, _orderIcon, _checkMark)

namespace {

constexpr float PUNCH_SCALE = 1.5f;
constexpr float PUNCH_TIME = 0.1f;

}  // namespace

void UI_OrderList_Element::Set(const Table_Merge_Data* unit) {
    if (!unit) return;
    Util::SetSprite(_orderIcon, ResourceManager::E_Atlas::Icon_Order, std::to_string(unit->Icon));
    // Matches an order with nothing served, so its first refresh does not jump.
    _prevCount = 0;
    OnOffCheckMarks(false);
    StopPunch();
}

void UI_OrderList_Element::Refresh(const Table_Merge_Data* unit, int current, int target) {
    if (!unit) return;
    // Stores the new count and compares the old one in a single step.
    if (std::exchange(_prevCount, current) != current) {
        StopPunch();
        // Two yoyo loops grow the row to 1.5 and bring it back, 0.2 seconds in all; hiding waits
        // for that end.
        const Tween punch = Tween::Scale(_baseTr, PUNCH_SCALE, PUNCH_TIME).SetLoops(2, LoopType::Yoyo);
        if (current >= target) punch.OnComplete(Bind(this, [this] { SetActive(false); }));
    }
    _orderText->SetText(fmt::format("{0}/{1}", current, target));
}

void UI_OrderList_Element::OnOffCheckMarks(bool isShown) {
    _checkMark->SetActive(isShown);
}

void UI_OrderList_Element::StopPunch() {
    // The tween goes first, or it would overwrite the restored scale.
    Tween::KillAll(_baseTr);
    _baseTr->SetLocalScale({1, 1});
}
