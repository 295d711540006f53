/*
 * Lists the packages of the current theme's season pass beside a countdown, and records the pass
 * when it is bought. SetUI stores the theme before it starts the timer, since each tick
 * dereferences _thme_Data; without a theme or pass it closes instead.
 */
#include "ui/shop/passes/UIPopup_SeasonPass_Shop.h"

#include "app/TimeManager.h"
#include "data/TableUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "ui/shop/passes/PassClock.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIPopup_SeasonPass_Shop, UIPopup_PassShop)

void UIPopup_SeasonPass_Shop::SetUI() {
    _thme_Data = TableUtil::GetThemeData();
    const auto* pass =
        _thme_Data ? TableUtil::GetSeasonPassCtrlData(_thme_Data->Index, E_SeasonCondition::Season) : nullptr;
    if (!pass) return CloseWhenOpened();
    co_Timer = StartCoroutine(PassClock::Every(60, [this] { UpdateTimer(); }));
    SetPackageUI(PackagesOf(*pass));
}

void UIPopup_SeasonPass_Shop::Purchase() {
    const int year = TimeManager::Inst->GetRealElapsedTimeAsDateTime().Year();
    // Buys the pass that the popup was opened with, not the one that SetUI looked up for the list,
    // and stores it with the current year.
    UserDataManager::Inst->Goods->BuySeasonPass(year, _seasonPassCtrl_Data);
    UIManager::Inst->Reddot->Update(E_ReddotType::SeasonPass);
}

void UIPopup_SeasonPass_Shop::UpdateTimer() {
    remainTimerText->SetText(PassClock::SpanText(GetRemainSeasonSeconds()));
}

double UIPopup_SeasonPass_Shop::GetRemainSeasonSeconds() const {
    return PassClock::SeasonSecondsLeft(*_thme_Data);
}
