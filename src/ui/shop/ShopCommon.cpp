/*
 * Helpers without state of their own, which work on the preferences, the badges, a given button or
 * the UI manager.
 */
#include "ui/shop/ShopCommon.h"

#include "app/PlayerPrefsManager.h"
#include "app/TimeManager.h"
#include "app/Util.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"

void ShopCommon::MarkSeenToday(std::string_view dayKey, E_ReddotType badge) {
    // Stored before the badge is updated, so that a rule which reads this key already finds
    // today's date.
    PlayerPrefsManager::Inst->SetInt(dayKey, TimeManager::Inst->GetCurrentDateInteger());
    UIManager::Inst->Reddot->Update(badge);
}

void ShopCommon::SetAvailable(UIButton* button, bool isAvailable) {
    button->SetEnabled(isAvailable);
    button->SetColor(isAvailable ? E_ButtonColor::GREEN : E_ButtonColor::DISABLE);
}

std::string ShopCommon::ClockText(int seconds) {
    return Util::GetTimeString(seconds, {Util::E_TimeUnit::HOUR, Util::E_TimeUnit::MIN, Util::E_TimeUnit::SEC});
}

void ShopCommon::OnAdFailed() {
    UIManager::Inst->ShowToastMessage("fail");
}
