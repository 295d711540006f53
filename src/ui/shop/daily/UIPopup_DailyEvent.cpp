/*
 * Shows the bonus week and hands out the current day's reward. Opening reads the visit day and the
 * last rewarded day, collects today's items from the bonus table, and fills the day cells and the
 * button from them. The click relies on that state, so it grants what was read at opening. The day
 * is stored as rewarded in the confirmation's callback.
 */
#include "ui/shop/daily/UIPopup_DailyEvent.h"

#include "app/PlayerPrefsManager.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Time.h"

REGISTER_COMPONENT(UIPopup_DailyEvent, UIPopup, dailyRewardElements, button)

void UIPopup_DailyEvent::OnUIInit() {
    UIPopup::OnUIInit();
    button->SetListener(WhileOpened(this, [this] { OnClick_Take(); }));
}

void UIPopup_DailyEvent::OnUIOpen() {
    _visitDay = UserDataManager::Inst->Timer->GetVisitDay();
    _visitRewardDay = UserDataManager::Inst->Timer->GetVisitEvnetRewardDay();
    _packages.clear();
    if (const Table_DailyBonus_Data* today = TableUtil::GetDailiyBonusData(_visitDay)) {
        for (const Table_Package_Data* package : TableUtil::GetShopPackages(today->RewardId)) {
            _packages.emplace(package->ItemId, package->ItemValue);
        }
    }

    const auto& days = TableManager::DailyBonus->Rows();
    // Stops at the shorter list, so spare cells or spare table rows are left alone.
    for (size_t i = 0; i < std::min(days.size(), dailyRewardElements.size()); ++i) {
        dailyRewardElements[i]->SetUI(&days[i], static_cast<int>(i), _visitDay, _visitDay != _visitRewardDay);
    }
    button->SetColor(CanTake() ? E_ButtonColor::GREEN : E_ButtonColor::DISABLE);

    ShopCommon::MarkSeenToday(DefineUtil::PLAYERPREFS_LASTDAY_ATTENDANCE, E_ReddotType::Attendance);
    PlayerPrefsManager::Inst->SetInt(DefineUtil::PLAYERPREFS_ISFIRSTOPEN_DAILYBONUS, 1);
}

void UIPopup_DailyEvent::OnClick_Take() {
    // With nothing to take, the grey button still works, as a close button.
    if (!CanTake()) return CloseUI();
    const Action onTaken = Bind(this, [this] {
        UserDataManager::Inst->Timer->SaveVisitRewardedDay(_visitDay);
        CloseUI();
    });
    UIManager::Inst->ShowRewardPopup(_packages, onTaken);
}
