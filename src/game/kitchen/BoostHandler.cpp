/*
 * Keeps the running boosts by attribute, tells listeners about each change, and leads a manual
 * boost from its slot to its use. OnClickManualBoost arms RunningManualData and opens an overlay
 * or a popup; showing an overlay puts the game in BOOST. A tap on the field or a chosen amount
 * then applies the boost, and only success spends the item. Success and cancelling both end in
 * OnExitManualBoost, which disarms and returns from BOOST to RUN. Overlay and popup callbacks may
 * arrive late, so the steps check the armed data or the game state again.
 */
#include "game/kitchen/BoostHandler.h"

#include "app/SoundManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameScene.h"
#include "game/stage/UI_Stencil.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/boosts/BoostElement.h"
#include "ui/ingame/boosts/UIOverlay_GameManualBoost.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace {

constexpr int TOAST_NEEDS_INGREDIENT = 3014;

// The lessons on auto boosts start them whether or not the player has any.
bool AreAutoBoostsOnTheHouse() {
    const TutorialManager& tutorial = *TutorialManager::Inst;
    // Any one of the three lessons is enough, but only while a tutorial is in progress.
    return tutorial.IsProgressTutorial() && (tutorial.IsClearTutorialContents(E_Content::AutoServe) ||
                                             tutorial.IsClearTutorialContents(E_Content::CookDirectEnd) ||
                                             tutorial.IsClearTutorialContents(E_Content::KeepCombo));
}

}  // namespace

void BoostHandler::ManualBoost::Set(BoostElement* slot, const Table_Item_Data* item) {
    if (!item) return;
    Element = slot;
    // The item's Value is the index of its boost. When the table has no such boost, the flag goes
    // false and the item is dropped, so code that has checked the flag can use both pointers.
    BoostData = TableManager::Boost->Find(item->Value);
    IsAvaliable = BoostData != nullptr;
    ItemData = IsAvaliable ? item : nullptr;
}

void BoostHandler::ResetBoost() {
    // The old boosts are dropped without a notice. Listeners hear only of those added below.
    _runningBoosts.clear();
    // AutoServe runs from the start until the RemoveAutoServe lesson is cleared.
    if (!TutorialManager::Inst->IsClearTutorialContents(E_Content::RemoveAutoServe)) {
        AddRunningBoost(E_BoostAttribute::AutoServe, 0);
    }
    // Taking the list empties it, so a reservation counts for one reset. AutoServe may already be
    // running from above; a reserved one is then refused and its item is not spent.
    for (int item : std::exchange(_reservedAutoBoosts, {})) AddAutoBoostByItem(TableManager::Item->Find(item));
}

void BoostHandler::AddAutoBoostByItem(const Table_Item_Data* item) {
    // The boost must really start before its item is spent. Items that are not counted by quantity
    // are never reduced here.
    if (!item || !AddAutoBoost(item->Value)) return;
    if (item->QntType == E_ItemQntType::Count && !AreAutoBoostsOnTheHouse()) {
        UserDataManager::Inst->Goods->MinusItem(item->Index, 1);
    }
}

bool BoostHandler::AddAutoBoost(int boostIndex) {
    const Table_Boost_Data* boost = TableManager::Boost->Find(boostIndex);
    // A boost whose attribute is already running is refused, so the running value stays and the
    // caller knows not to charge for it.
    if (!boost || IsBoostRunning(boost->Attribute)) return false;
    AddRunningBoost(boost->Attribute, boost->Value);
    Util::Log(fmt::format("자동 부스터 추가 : {0}", boostIndex));
    return true;
}

void BoostHandler::AddRunningBoost(E_BoostAttribute attribute, float value) {
    // Stored before the notice, so a listener that asks back already sees the new value.
    _runningBoosts[attribute] = value;
    Notify(attribute, true, value);
}

void BoostHandler::RemoveRunningBoost(E_BoostAttribute attribute) {
    _runningBoosts.erase(attribute);
    Notify(attribute, false, 0);
}

bool BoostHandler::IsBoostRunning(E_BoostAttribute attribute, float& value) const {
    const auto running = _runningBoosts.find(attribute);
    // The value is written in both cases and is 0 when the boost is not running. Use the return
    // value to tell that from a boost that runs with 0.
    value = running == _runningBoosts.end() ? 0 : running->second;
    return running != _runningBoosts.end();
}

void BoostHandler::Notify(E_BoostAttribute attribute, bool enabled, float value) {
    // Walks a copy, because a listener may add or remove listeners while it is being told.
    for (const auto listeners = _boostListeners; IBoostListener * listener : listeners) {
        if (listener) listener->Boost_OnUpdate(attribute, enabled, value);
    }
}

void BoostHandler::OnClickManualBoost(BoostElement* slot, const Table_Item_Data* item) {
    // The flow ends in RUN, which must not start a stage early or revive one. Lessons arm a boost while paused.
    const E_GameState state = GameScene::Inst->GameState();
    if (state != E_GameState::RUN && state != E_GameState::PAUSE) return;

    RunningManualData.Set(slot, item);
    if (!RunningManualData.IsAvaliable) return;
    // MassUnit needs an amount, while the others need a target on the field. A second tap while it
    // is running offers to stop it instead.
    if (RunningManualData.BoostData->Attribute != E_BoostAttribute::MassUnit) {
        AimAtField();
    } else if (IsBoostRunning(E_BoostAttribute::MassUnit)) {
        OfferToCancelMassUnit();
    } else {
        ChooseMassUnitAmount();
    }
}

// Opens the overlay over the area where the boost can be used: the merge board for MergeStep, the
// counter for PatienceUp. Other attributes have no target and open nothing.
void BoostHandler::AimAtField() {
    const GameField& field = *GameScene::Inst->Field;
    Vec2 position, size;
    switch (RunningManualData.BoostData->Attribute) {
        case E_BoostAttribute::MergeStep:
            field.Merge()->GetArea(position, size);
            break;
        case E_BoostAttribute::PatienceUp:
            field.Sell()->GetFullArea(position, size);
            break;
        default:
            return;
    }
    // The armed data is copied, since the member may be cleared before the overlay is ready.
    const auto onShown = [this, armed = RunningManualData](UIOverlay_GameManualBoost* overlay) {
        OnStartManualBoost(overlay);
        overlay->SetCommonBoostContent(armed.ItemData->Icon, armed.BoostData);
    };
    GameScene::Inst->ShowInGameStencil(E_InGameStencilLayer::Boost_Common, position, size, Bind(this, onShown));
}

void BoostHandler::ChooseMassUnitAmount() {
    const auto apply = [this](int amount) {
        // The overlay can still be tapped while it closes.
        if (!RunningManualData.IsAvaliable) return;
        // The chosen amount becomes the boost's value. This and the slot's animation come before
        // the success call, which clears the armed data.
        AddRunningBoost(E_BoostAttribute::MassUnit, static_cast<float>(amount));
        if (BoostElement* slot = RunningManualData.Element) slot->OnOffRunningAnim(true);
        OnManualBoostSuccess();
    };
    const auto onShown = [this, apply](UIOverlay_GameManualBoost* overlay) {
        OnStartManualBoost(overlay);
        overlay->SetAddMergeBoostContent(Bind(this, apply));
    };
    GameScene::Inst->ShowInGameStencil(E_InGameStencilLayer::Boost_AddMerge, {}, {}, Bind(this, onShown));
}

void BoostHandler::OfferToCancelMassUnit() {
    // The slot is captured now, because closing the popup clears the member it comes from.
    // Cancelling stops the boost but returns no item.
    const Action cancel = Bind(this, [this, slot = RunningManualData.Element] {
        RemoveRunningBoost(E_BoostAttribute::MassUnit);
        if (slot) slot->OnOffRunningAnim(false);
    });
    // This path does not enter BOOST, so the exit normally just clears the armed data and leaves
    // the game state alone.
    UIManager::Inst->ShowPopupUI("UI_Popup_Game_BoostCancel", E_UIDir::Game,
                                 {{"Icon", RunningManualData.ItemData->Icon}, {"CancelAction", cancel}},
                                 Bind(this, [this] { OnExitManualBoost(); }));
}

void BoostHandler::OnStartManualBoost(UIOverlay_GameManualBoost* overlay) {
    // A tap on the dimmed part backs out without spending the item.
    overlay->Stencil()->SetOnDimClick(Bind(this, [this] { OnExitManualBoost(); }));
    if (MergeBoard* board = GameScene::Inst->Field->Merge()) board->Effect_MergeInduce.Kill();
    GameScene::Inst->SetGameState(E_GameState::BOOST);
}

void BoostHandler::OnInput_ManualBoost(Vec2 position, MergeUnit* unit) {
    if (!RunningManualData.IsAvaliable) return;
    const E_BoostAttribute attribute = RunningManualData.BoostData->Attribute;
    const bool isApplied = (attribute == E_BoostAttribute::MergeStep && TryMergeStep(unit)) ||
                           (attribute == E_BoostAttribute::PatienceUp && TryPatienceUp(position));
    // A tap that misses or is refused leaves the boost armed, so the player can try another
    // target.
    if (isApplied) OnManualBoostSuccess();
}

bool BoostHandler::TryMergeStep(MergeUnit* unit) {
    // Empty cells and spawners get the hint toast. Whether the unit is ready and has a level to go
    // to is left to TryLevelChange.
    if (!unit || unit->UnitDataType() != MergeUnit::E_UnitType::Unit) {
        UIManager::Inst->ShowToastMessage(TOAST_NEEDS_INGREDIENT);
        return false;
    }
    // The boost's value is the number of levels to move: 1 raises the unit by one level, and a
    // negative value would split it.
    return GameScene::Inst->Field->Merge()->TryLevelChange(unit, static_cast<int>(RunningManualData.BoostData->Value));
}

bool BoostHandler::TryPatienceUp(Vec2 position) {
    const SellArea& counter = *GameScene::Inst->Field->Sell();
    int place = -1;
    if (!counter.OnInput_GetTargetAreaIndex(position, place)) return false;
    // A place on the counter may have no order, or one that is not ready yet. Both refuse the
    // boost, and nothing is spent.
    const SellArea::OrderPtr order = counter.GetOrderByAreaIndex(place);
    if (!order || !order->IsReady) return false;
    order->OnUseManualBoost(E_BoostAttribute::PatienceUp, RunningManualData.BoostData->Value);
    return true;
}

void BoostHandler::OnManualBoostSuccess() {
    // The first success clears the armed data, so a repeated call stops here and does not charge
    // twice.
    if (!RunningManualData.IsAvaliable) return;
    SoundManager::Inst->PlaySFX("sfx_boost_" + EnumName(RunningManualData.BoostData->Attribute));
    // Must come before the exit, which clears the item that is read here.
    UserDataManager::Inst->Goods->MinusItem(RunningManualData.ItemData->Index, 1);
    OnExitManualBoost();
}

void BoostHandler::OnExitManualBoost() {
    RunningManualData.Clear();

    // The overlay's dim keeps this action when it later highlights a fail, and the cancel popup may outlast the stage.
    if (GameScene::Inst->GameState() != E_GameState::BOOST) return;
    GameScene::Inst->CloseInGameStencil();
    GameScene::Inst->SetGameState(E_GameState::RUN);
}
