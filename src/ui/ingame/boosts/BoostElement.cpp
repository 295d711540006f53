/*
 * Runs one boost slot as a small state machine. Set binds the data, resets the lock and selection
 * and leaves the state at None; Refresh then picks NeedBuy, Ready or Infinite from what the player
 * owns, and ApplyState shows it. Infinite starts a countdown, whose end returns the slot to the
 * counted item and refreshes it. Taps are passed to the action given to Set.
 */
#include "ui/ingame/boosts/BoostElement.h"

#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/framework/widgets/UIText.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Stage.h"

REGISTER_COMPONENT(BoostElement, BaseElements, _layerLock, _layerNormal, _buttonInfo, Optional(_selectedObjs),
                   _layerNeedBuy, _layerReady, Optional(_layerInfinite), Optional(_textInfiniteTimer), _textQuantity,
                   Optional(_boostOnAnimator), Optional(_boostOnAnimObj))

namespace {

constexpr int OPENS_AT_LEVEL_STRING = 3101;

// At the lesson's own stage the slot is still locked: the lesson opens it.
bool IsStillLocked(const Table_Boost_Data& boost) {
    const std::optional<E_Content> content = TableUtil::GetBoostContent(boost.Attribute);
    const Table_TutorialCtrl_Data* lesson = content ? TableUtil::GetTutorialCtrlData(*content) : nullptr;
    // A boost without a lesson is not locked. With an uncleared lesson at stage 10, the slot is
    // locked at levels up to 10 and open from 11.
    return lesson && !UserDataManager::Inst->Account->IsClearTutorialGroup(lesson->TutorialGroup) &&
           lesson->Stage >= UserDataManager::Inst->Stage->GetCurrentLevel();
}

}  // namespace

void BoostElement::OnCreate() {
    Util::SetBtnListener(button, [this] { OnClick(); });
    Util::SetBtnListener(_buttonInfo, [this] { OnClick_Info(); });
}

void BoostElement::Set(Component* host, int /*stageIndex*/, const BoostElementDataGroup& data, SlotAction clickAction) {
    _behaviour = host;
    // Comes before ResetElement, which reads the boost from _data.
    SetCurrentItemData(data);
    _clickAction = std::move(clickAction);
    ResetElement();
    Util::SetSprite(icon, ResourceManager::E_Atlas::Icon_Common, _itemData->Icon);
    OnOffRunningAnim(false);
}

void BoostElement::SetCurrentItemData(const BoostElementDataGroup& data) {
    _data = data;
    const Table_Item_Data* timed = data.ItemData_Unlimit;
    // The timed item is used only if the boost has one and it is running now.
    _itemData = timed && UserDataManager::Inst->Goods->IsUnLimitedItem(timed->Index) ? timed : data.ItemData_Default;
}

void BoostElement::ResetElement() {
    // Passing through None stops a countdown left from an earlier use of this row, and lets the
    // next Refresh apply its state even if it is the same as before.
    ApplyState(E_BoostElemState::None);
    SetLocked(IsStillLocked(*_data->BoostData));
    SetSelected(false);
}

void BoostElement::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    _layerLock->SetActive(isLocked);
    _layerNormal->SetActive(!isLocked);
}

void BoostElement::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    // Other boost types keep the selected flag but show no mark.
    const bool isMarked = isSelected && _data && _data->BoostData->Type == E_BoostType::Auto;
    for (Node* mark : _selectedObjs) mark->SetActive(isMarked);
}

void BoostElement::Refresh() {
    // A locked slot stays in the state None.
    if (!_data || _isLocked) return;

    // Written for a timed item too, whose slot the pause popup shows as ready.
    const int owned = UserDataManager::Inst->Goods->GetItem(_data->ItemData_Default->Index);
    _textQuantity->SetString(Format("x{0}", owned));

    if (_itemData->QntType == E_ItemQntType::Unlimit) {
        ApplyState(E_BoostElemState::Infinite);
    } else {
        ApplyState(owned != 0 ? E_BoostElemState::Ready : E_BoostElemState::NeedBuy);
    }
}

void BoostElement::ApplyState(E_BoostElemState state) {
    // Repeated refreshes in the Infinite state end here, so they do not restart the countdown.
    if (state == _state) return;
    _state = state;
    Util::SetActive(_layerInfinite, state == E_BoostElemState::Infinite);
    _layerNeedBuy->SetActive(state == E_BoostElemState::NeedBuy);
    _layerReady->SetActive(state == E_BoostElemState::Ready);
    _unlimitRoutine.Stop();
    if (state != E_BoostElemState::Infinite) return;

    // A timed boost counts as picked for as long as it runs.
    SetSelected(true);
    const DateTime now = TimeManager::Inst->GetRealElapsedTimeAsDateTime();
    DateTime expiry;
    const bool isRunning = UserDataManager::Inst->Goods->TryGetUnlimitedTime(_itemData->Index, expiry);
    // If the time has already run out, 0 seconds sends CountDown straight to its closing steps.
    _unlimitRoutine = _behaviour->StartCoroutine(CountDown(isRunning ? (expiry - now).TotalSeconds() : 0));
}

Routine BoostElement::CountDown(double seconds) {
    // The decrement comes before the test: from 3 seconds the timer shows 2, then 1, and the loop
    // ends at 0.
    while (--seconds > 0) {
        Util::SetTextString(_textInfiniteTimer,
                            Util::GetTimeString(seconds, {Util::E_TimeUnit::MIN, Util::E_TimeUnit::SEC}));
        co_await RealSeconds(1);
    }
    SetSelected(false);
    // Must precede Refresh, which would see the timed item's quantity type and choose Infinite
    // again.
    _itemData = _data->ItemData_Default;
    Util::SetSprite(icon, ResourceManager::E_Atlas::Icon_Common, _itemData->Icon);
    Refresh();
}

void BoostElement::ShowBuyPopup() {
    if (!_data) return;
    // A successful purchase selects the slot; its count and state change only with the next
    // Refresh.
    UIManager::Inst->ShowPopupUI("UI_Popup_BuyAutoBoost", E_UIDir::Main,
                                 {{"ShopData", _data->ShopData},
                                  {"ItemData", _data->ItemData_Default},
                                  {"BoostData", _data->BoostData},
                                  {"OnBuySuccess", Bind(this, [this] { SetSelected(true); })}});
}

void BoostElement::OnOffRunningAnim(bool isOn) {
    if (_boostOnAnimator) _boostOnAnimator->SetEnabled(isOn);
    Util::SetActive(_boostOnAnimObj, isOn);
}

void BoostElement::ClickAsReady() {
    // A lesson lends one to a player who has none.
    const int owned = UserDataManager::Inst->Goods->GetItem(_data->ItemData_Default->Index);
    // An owned count of 0 is shown as x1.
    _textQuantity->SetString(Format("x{0}", std::max(owned, 1)));
    // Set before the action runs, because the auto-boost popup's handler checks the state and
    // would offer a purchase on NeedBuy.
    ApplyState(E_BoostElemState::Ready);
    Invoke(_clickAction, this);
}

void BoostElement::OnClick() {
    if (_data && !_isLocked) Invoke(_clickAction, this);
}

void BoostElement::OnClick_Info() {
    if (!_data) return;
    const Table_Boost_Data* boost = _data->BoostData;
    if (!_isLocked) {
        // An open slot explains the boost, while a locked one names the level that opens it, or
        // shows nothing when that level is -1.
        UIManager::Inst->ShowToastMessage(Util::GetDes(boost->Name) + "\n\n" + Util::GetDes(boost->Des));
    } else if (const int level = TableUtil::GetBoostUnlockLevel(boost); level != -1) {
        UIManager::Inst->ShowToastMessage(Format(Util::GetDes(OPENS_AT_LEVEL_STRING), level));
    }
}
