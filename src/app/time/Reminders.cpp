// TimeManager: the local notifications that call the player back.

#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "data/tables/Records.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "services/Vaz_LocalPush.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Mission.h"

namespace {

// Rows of the notification table.
constexpr int COME_BACK = 1;
constexpr int MISSION_REWARD_WAITING = 6;
constexpr int ROULETTE_WAITING = 7;

constexpr struct {
    int hour;
    int row;
} MEALTIMES[] = {{9, 2}, {12, 3}, {18, 4}, {21, 5}};

constexpr int DEFAULT_CHANNEL = 0;

}  // namespace

void TimeManager::ScheduleReminders() {
    Vaz_LocalPush::Init();
    Vaz_LocalPush::RemoveAllNotification();
    SetTimeLocalPush();
}

void TimeManager::ScheduleFarewellReminders() {
    // A new player may quit the first stage before any time check has registered the channels.
    Vaz_LocalPush::Init();
    Vaz_LocalPush::RemoveAllNotification();
    UserData_Mission& missions = *UserDataManager::Inst->Mission;
    if (missions.CheckRemainReward()) Set24HourLaterPush(MISSION_REWARD_WAITING);
    if (missions.GetData().RouletteCnt == 0) Set24HourLaterPush(ROULETTE_WAITING);
}

void TimeManager::SetTimeLocalPush() {
    Set24HourLaterPush(COME_BACK);
    for (const auto& [hour, row] : MEALTIMES) SetLocalTimePush(hour, row);
}

void TimeManager::Set24HourLaterPush(int index) {
    SendLocalPushList(index, TimeSpan::FromDays(1).WholeSeconds());
}

// At that hour of the player's day, or of the UTC day when the network's time could not be had.
void TimeManager::SetLocalTimePush(int hour, int index) {
    const Clock& clock = Platform::Get().GetClock();
    const DateTime now = GetRealElapsedTimeAsDateTime();
    const bool isUtc = now.Kind() == DateTimeKind::Utc;
    const DateTime wallNow = isUtc ? now : clock.ToLocal(now);
    const DateTime today = wallNow.Date().AddHours(hour);
    const DateTime due = wallNow > today ? today.AddDays(1) : today;
    SendLocalPushList(index, ((isUtc ? due : clock.ToUtc(due)) - now).WholeSeconds());
}

void TimeManager::SendLocalPushList(int localPushIndex, int pushTime) {
    const Table_LocalNotification_Data* row = TableManager::LocalNotification->Find(localPushIndex);
    if (pushTime <= 0 || !row || row->Index <= 0) return;
    Vaz_LocalPush::SendNotification(DEFAULT_CHANNEL, localPushIndex, Util::GetDes(row->Title),
                                    Util::GetDes(row->Content), pushTime, "");
}
