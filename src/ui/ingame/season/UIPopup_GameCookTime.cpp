/*
 * Shows the time left on a dish and turns a payment or a watched advertisement into seconds for
 * the success action. UpdateLeftTime feeds the popup: it stores the time, redraws the text and
 * rebuilds the gem button when the price changes. Both ways of paying end in Skip, which caps the
 * amount at the stored time. The action has to be set after opening, because OnUIOpen clears it.
 */
#include "ui/ingame/season/UIPopup_GameCookTime.h"

#include "app/Util.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "engine/core/Format.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/shop/purchase/UIExtension_Shop.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Shop.h"

REGISTER_COMPONENT(UIPopup_GameCookTime, UIPopup, _timeText, _gemButton, _adButton)

namespace {

constexpr int SECONDS_PER_PRICE_STEP = 600;

}  // namespace

void UIPopup_GameCookTime::OnUIOpen() {
    _successAction = nullptr;
    _currentGemPrice = -1;
    _secondsLeft = 0;
    // The gem button gets its listener at the first UpdateLeftTime, and SetADButton returns early
    // without a product, so neither may keep one from the previous open.
    _gemButton->SetListener(nullptr);
    _adButton->SetListener(nullptr);
    SetADButton();
}

void UIPopup_GameCookTime::UpdateLeftTime(float secondsLeft) {
    _secondsLeft = std::max(secondsLeft, 0.f);
    const int wholeSeconds = static_cast<int>(_secondsLeft);
    _timeText->SetString(Util::GetSeasonTimeString(wholeSeconds + 1));

    // Every started step is charged: 599 seconds cost one step, 600 cost two, and 1250 cost 1250 /
    // 600 + 1 = 3.
    const int price = TableManager::Config_Setting->SeasonSkip10MGem * (wholeSeconds / SECONDS_PER_PRICE_STEP + 1);
    // The -1 set on opening differs from a real price, so the first report builds the button.
    if (std::exchange(_currentGemPrice, price) != price) SetGemButton();
}

void UIPopup_GameCookTime::SetGemButton() {
    const auto onPaid = [this] {
        // Reads the time left when the payment succeeds, not when the button was built.
        Skip(_secondsLeft);
        // At once, so that a second tap cannot pay before the machine's next step.
        CloseUI();
    };
    UIExtension_Shop::SetShopButton(_gemButton, DefineUtil::SHOPID_COOKTIME_GEM, Bind(this, onPaid), _currentGemPrice,
                                    UIExtension_Shop::E_UIBtnArea::Detail);
}

void UIPopup_GameCookTime::SetADButton() {
    const Table_Shop_Data* product = TableManager::Shop->Find(DefineUtil::SHOPID_COOKTIME_AD);
    if (!product) return;

    const auto onWatched = [this] {
        SetADButton();
        Skip(DefineUtil::COOKTIME_AD_ADDAMOUNT);
    };
    UIExtension_Shop::SetShopButton(_adButton, product->Index, Bind(this, onWatched), -1,
                                    UIExtension_Shop::E_UIBtnArea::Detail);

    // Yesterday's uses must not count.
    UserDataManager::Inst->Shop->ResetLimitedShop();
    const int left =
        std::max(product->LimitedCount - UserDataManager::Inst->Shop->GetLimitedHistoryCount(product->Index), 0);
    _adButton->SetColor(left > 0 ? E_ButtonColor::BLUE : E_ButtonColor::DISABLE);
    // Has to follow SetShopButton, which has just given the button its purchase listener.
    if (left == 0) _adButton->SetListener(nullptr);
    _adButton->ButtonText()->SetString(Format("{0}/{1}", left, product->LimitedCount));
}

// Whatever went beyond the time left would count towards burning the dish.
void UIPopup_GameCookTime::Skip(float seconds) {
    const float skipped = std::min(seconds, _secondsLeft);
    // Deducted before the call, so another skip ahead of the next report cannot hand out the same
    // seconds. With 700 left, a skip of 1000 passes on 700 and leaves 0.
    _secondsLeft -= skipped;
    Invoke(_successAction, skipped);
}
