/*
 * Stores time stamps as text under the name of their timer, and counts visits to place the player
 * in a seven-day round of bonuses. Each change is saved at once.
 */
#include "userdata/UserData_Time.h"

#include "userdata/Counting.h"

void UserData_Time::SaveTime(TimeManager::TimerType type, DateTime time) {
    _data.Timer[EnumName(type)] = time.ToString();
    Save();
}

std::string UserData_Time::GetTime(TimeManager::TimerType type) const {
    const std::string* stamp = _data.Timer.TryGet(EnumName(type));
    return stamp ? *stamp : "";
}

bool UserData_Time::HasTimeKey(TimeManager::TimerType type) const {
    return _data.Timer.contains(EnumName(type));
}

void UserData_Time::RemoveTime(TimeManager::TimerType type) {
    _data.Timer.erase(EnumName(type));
    Save();
}

void UserData_Time::SaveVisitDay() {
    Increase(_data.VisitDay);
    // Otherwise a bonus last collected exactly a week ago would pass for today's.
    _data.VisitRewardedDay = 0;
    Save();
}

int UserData_Time::GetVisitDay() const {
    constexpr int BONUS_DAYS = 7;
    // Counts from 0 but shows from 1: 0 gives day 1, 6 gives day 7, and 7 starts again at 1. A
    // negative count is raised to 0, as its remainder could fall below the range.
    return std::max(_data.VisitDay, 0) % BONUS_DAYS + 1;
}

void UserData_Time::SaveVisitRewardedDay(int day) {
    _data.VisitRewardedDay = day;
    Save();
}
