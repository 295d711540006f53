/*
 * Collects grants for a short time and then launches their icons together. OnGoodsAdd makes the
 * newest effect current, the chained calls change it through a shared pointer, and Flush reads the
 * result after the wait. The adjustments must therefore come before the batch flies.
 */
#include "ui/framework/goods/UserGoodsHandler.h"

#include "app/EffectManager.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "ui/framework/goods/EarnGoodsMessage.h"
#include "ui/framework/widgets/UIButton.h"

namespace {

constexpr float BATCH_SECONDS = 0.1f;

}  // namespace

// Only the first grant of a batch starts the timer; later ones join the list and fly with it,
// having waited less.
void UserGoodsHandler::OnGoodsAdd(int itemIndex, int amount) {
    _currentEffect = _addedEffectList.emplace_back(new UIGoodsAddEffectInfo{itemIndex, amount});
    if (!_processRoutine.IsRunning()) _processRoutine = Flush();
}

UserGoodsHandler& UserGoodsHandler::FlyStartTransform(const Node* start) {
    return start ? FlyStartTransform(start->Position()) : *this;
}

UserGoodsHandler& UserGoodsHandler::FlyStartTransform(UIButton* start) {
    return start ? FlyStartTransform(start->GetCenterTransform()) : *this;
}

UserGoodsHandler& UserGoodsHandler::FlyStartTransform(Vec2 worldPosition) {
    // With no current effect the call is harmless, so a chain works the same after
    // OnGoodsAddWithoutEffect. After the batch has flown, a change reaches only an effect that is
    // no longer used.
    if (_currentEffect) _currentEffect->StartPosition = worldPosition;
    return *this;
}

UserGoodsHandler& UserGoodsHandler::FlyCustomQuantity(int iconCount) {
    if (_currentEffect) _currentEffect->CustomQuantity = iconCount;
    return *this;
}

UserGoodsHandler& UserGoodsHandler::FlyEndJumpTime(float seconds) {
    if (_currentEffect) _currentEffect->EndJumpTime = seconds;
    return *this;
}

UserGoodsHandler& UserGoodsHandler::FlyCustomDestination(Node* destination) {
    if (_currentEffect) _currentEffect->CustomDestination = destination;
    return *this;
}

void UserGoodsHandler::DisableFlyEffect() {
    // Takes the current effect out of the batch and clears it, so later calls in the chain do
    // nothing. The other queued effects still fly.
    std::erase(_addedEffectList, std::exchange(_currentEffect, nullptr));
}

// A custom count above 0 wins, then an unlimited item gives one icon, and otherwise the amount
// counts. A grant of 50 gives 50 icons, or 5 after FlyCustomQuantity(5).
int UserGoodsHandler::GetFinalQuantity(const Table_Item_Data* item, const UIGoodsAddEffectInfo* effect) {
    if (!item || !effect) return 0;
    if (effect->CustomQuantity > 0) return effect->CustomQuantity;
    return item->QntType == E_ItemQntType::Unlimit ? 1 : effect->ItemValue;
}

Task<> UserGoodsHandler::Flush() {
    co_await Seconds(BATCH_SECONDS);
    // The list is emptied as it is taken, so a later grant starts a new batch. An effect with no
    // item, effect manager or destination is skipped without stopping the others.
    for (const auto& effect : std::exchange(_addedEffectList, {})) {
        const Table_Item_Data* item = TableManager::Item->Find(effect->ItemIndex);
        if (!item || !EffectManager::Inst) continue;
        const Node* destination =
            effect->CustomDestination ? effect->CustomDestination.Get() : TableUtil::GetGoodsFlyDestination(item);
        if (!destination) continue;
        EffectManager::Inst->ShowEarnGoods(item, effect->StartPosition, destination->Position(),
                                           GetFinalQuantity(item, effect.get()), {effect->EndJumpTime});
    }
}
