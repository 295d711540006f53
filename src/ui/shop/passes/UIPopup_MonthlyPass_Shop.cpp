/*
 * Supplies the monthly contents, countdown and purchase for the pass shop popup. UIPopup_PassShop
 * calls SetUI on opening and Purchase on a click, then closes the popup itself.
 */
#include "ui/shop/passes/UIPopup_MonthlyPass_Shop.h"

#include "app/TimeManager.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "ui/shop/passes/PassClock.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIPopup_MonthlyPass_Shop, UIPopup_PassShop)

void UIPopup_MonthlyPass_Shop::SetUI() {
    // The base class has stopped the previous countdown and checked the pass for null before it
    // calls this.
    co_Timer = StartCoroutine(PassClock::Every(60, [this] { UpdateTimer(); }));
    SetPackageUI(PackagesOf(*_seasonPassCtrl_Data));
}

void UIPopup_MonthlyPass_Shop::Purchase() {
    const int year = TimeManager::Inst->GetRealElapsedTimeAsDateTime().Year();
    // The pass is bought for a year and a pass index, so the year is read at the moment of
    // purchase.
    UserDataManager::Inst->Goods->BuyMonthlyPass(year, _seasonPassCtrl_Data->Index);
    UIManager::Inst->Reddot->Update(E_ReddotType::MonthlyPass);
}

void UIPopup_MonthlyPass_Shop::UpdateTimer() {
    remainTimerText->SetText(PassClock::SpanText(TimeManager::Inst->GetRemainingTimeUntilEndOfMonth()));
}
