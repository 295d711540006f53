// TimeManager: catching up with the clock when the player arrives, and taking leave when they go.

#include "app/ManagerRoot.h"
#include "app/PlayerPrefsManager.h"
#include "app/TimeManager.h"
#include "data/TableUtil.h"
#include "engine/Engine.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Time.h"

namespace {

constexpr int MISSIONS_A_DAY = 3;

}  // namespace

void TimeManager::OnCreate() {
    Engine& engine = Engine::Get();
    // The background signal says the opposite of presence, hence the negation. Both signals share
    // one handler, so a single departure may run it twice; the second run finds the current month
    // already stamped and notes nothing.
    engine.BackgroundChanged.Subscribe(this, [this](bool isInBackground) { OnPresenceChanged(!isInBackground); });
    engine.FocusChanged.Subscribe(this, [this](bool hasFocus) { OnPresenceChanged(hasFocus); });
    engine.Quitting.Subscribe(this, [this] { OnQuit(); });
}

void TimeManager::OnPresenceChanged(bool isPresent) {
    if (!ManagerRoot::IsLoaded) return;
    if (bool isDayChanged; isPresent) {
        CheckTimeEvent(isDayChanged);
    } else {
        // Leaving is stamped as well as arriving. A player who arrives on 31 January at 23:50 and
        // leaves on 1 February at 00:10 has 31 January noted here.
        CheckMontlyEvent();
    }
}

void TimeManager::OnQuit() {
    if (!ManagerRoot::IsLoaded) return;
    CheckMontlyEvent();
    // Done here and not in OnPresenceChanged, so going to the background does not by itself
    // schedule them.
    ScheduleFarewellReminders();
}

void TimeManager::CheckTimeEvent(bool& isDayChanged) {
    SetServerTime();
    CheckMontlyEvent();
    CheckEnoughGoods(E_Item::Heart);
    CheckEnoughGoods(E_Item::Energy);

    // The countdown to midnight stood still while the player was away.
    PauseTimer(E_Item::None);
    PlayTimer(E_Item::None);

    isDayChanged = CheckDailyResetEvent();
    UserDataManager::Inst->Mission->SetNewMission();
    UserDataManager::Inst->Season->SetNewMission();
    ScheduleReminders();
}

// The test and the new visit stamp go together, so that every change of month is noted, and noted once.
void TimeManager::CheckMontlyEvent() {
    const DateTime lastVisit = GetSaveTime(TimerType::LastVisitTime);
    const DateTime now = GetRealElapsedTimeAsDateTime();
    // Pairs compare the year first, so December 2023 comes before January 2024 although 12 is more
    // than 1. A clock set back notes nothing, and an absence of several months notes just the one
    // last visit.
    if (std::pair(lastVisit.Year(), lastVisit.Month()) < std::pair(now.Year(), now.Month())) {
        SaveLastUpdateTime(TimerType::LastMonthlyUnReceivedTime, lastVisit);
    }
    SaveLastUpdateTime(TimerType::LastVisitTime, now);
}

bool TimeManager::CheckDailyResetEvent() {
    SetServerTime();
    const DateTime now = GetRealElapsedTimeAsDateTime();
    // The next line reads this same stamp back, so a day can be found to have passed only if this
    // call leaves an earlier stamp in place.
    SaveLastUpdateTime(TimerType::DailyRewardTime, now, false);
    // A full day must separate the two times: at 23 hours and 59 minutes the answer is still
    // false.
    if (now - GetSaveTime(TimerType::DailyRewardTime) < TimeSpan::FromDays(1)) return false;

    OnDailyReset();
    UserDataManager& user = *UserDataManager::Inst;
    // The new missions are drawn and saved in the callback, so they follow the reset, whatever
    // flag it reports.
    user.Mission->ResetMission(
        [&](bool) { user.Mission->SaveNewMission(TableUtil::GetRandDailyMission(MISSIONS_A_DAY)); });
    user.Season->ResetMission(
        [&](bool) { user.Season->SaveNewMission(TableUtil::GetRandSeasonMission(MISSIONS_A_DAY)); });
    user.Timer->SaveVisitDay();
    PlayerPrefsManager::Inst->RemoveKey("VIP_Package");
    SaveDaliyRewardTime();
    return true;
}

void TimeManager::OnDailyReset() {
    // These must match, odd spelling included, the keys under which the values were stored.
    for (const char* key : {"DailiyFreeHeart", "chargeEnergy", TableUtil::SHOP_PACKAGE_COUNT_KEY}) {
        PlayerPrefsManager::Inst->RemoveKey(key);
    }
    UserDataManager::Inst->Mission->UpdateRouletteCnt(true);
    UserDataManager::Inst->Goods->ResetEnergy();
}
