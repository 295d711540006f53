/*
 * Writes the player's heart, coin and gem counts into the goods bar and keeps the heart timer
 * running. A refresh sets the three counts once and restarts a coroutine, which updates the heart
 * display each second until there is nothing left to count down. That loop touches the icon, the
 * timer and the count's visibility but not the count itself, so a new number of hearts needs
 * another refresh.
 */
#include "ui/lobby/bars/UIBase_Main_Top.h"

#include "app/TimeManager.h"
#include "app/Util.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/ingame/goods/UIPopup_GoodsInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace {

constexpr int UNLIMITED_HEART_ITEM = 41003;

UserData_Goods& Goods() {
    return *UserDataManager::Inst->Goods;
}

}  // namespace

REGISTER_COMPONENT(UIBase_Main_Top, UIBase, _heartText, _moneyText, _gemText, _timeText, _heartButton, _coinButton,
                   _diamondButton)

void UIBase_Main_Top::OnUIInit() {
    _heartButton->SetListener([] { UIPopup_GoodsInfo::Show(E_Item::Heart); });
}

// Kinds without a button here give null, so callers must check the result.
Node* UIBase_Main_Top::GetGoodsTransform(E_Item kind) const {
    if (kind == E_Item::Heart) return _heartButton->GetNode();
    if (kind == E_Item::Coin) return _coinButton->GetNode();
    if (kind == E_Item::Gem) return _diamondButton->GetNode();
    return nullptr;
}

Node* UIBase_Main_Top::TopHudTrans() const {
    return _gemText->GetNode();
}

// The bar comes out above any popup, so that the player sees what a purchase or a reward did.
void UIBase_Main_Top::OnUpdateGoods() {
    RefreshGoodsUI();
    GetNode()->SetAsLastSibling();
}

void UIBase_Main_Top::RefreshGoodsUI() {
    _heartText->SetString(ToText(Goods().GetGoods(E_Item::Heart), "N0"));
    _moneyText->SetString(ToText(Goods().GetGoods(E_Item::Coin), "N0"));
    _gemText->SetString(ToText(Goods().GetGoods(E_Item::Gem), "N0"));
    // Stopping the old countdown first leaves one loop writing the timer, however often the bar is
    // refreshed.
    _heartRoutine.Stop();
    _heartRoutine = StartCoroutine(CountDownHearts());
}

Routine UIBase_Main_Top::CountDownHearts() {
    while (UpdateHeartDisplay()) co_await Seconds(1);
}

bool UIBase_Main_Top::UpdateHeartDisplay() {
    using enum Util::E_TimeUnit;
    const bool isUnlimited = Goods().IsUnLimitedItem(UNLIMITED_HEART_ITEM);
    _heartButton->SetIcon(UIButton::E_Atlas::Icon_Common, isUnlimited ? "Icon_HeartInfinity" : "Icon_Heart");
    _heartText->SetActive(!isUnlimited);
    // Returning true keeps the loop alive, so the ordinary count comes back by itself once the
    // item runs out.
    if (isUnlimited) {
        const int seconds = static_cast<int>(Goods().GetRemainingUnLimitedTimeInSeconds(UNLIMITED_HEART_ITEM));
        _timeText->SetString(Util::GetTimeString(seconds, {HOUR, MIN, SEC}));
        return true;
    }

    // With a maximum of 5, 7 hearts show "+2" and 5 show "Max", and both end the loop; 3 give -2
    // and go on to the timer.
    const int surplus = Goods().GetGoods(E_Item::Heart) - Goods().MaxCount(E_Item::Heart);
    if (surplus >= 0) {
        _timeText->SetString(surplus == 0 ? "Max" : fmt::format("+{}", surplus));
        return false;
    }
    const float seconds = TimeManager::Inst->GetRemainingTime(E_Item::Heart);
    _timeText->SetString(seconds > 0 ? Util::GetTimeString(static_cast<int>(seconds), {MIN, SEC}) : "-");
    return true;
}
