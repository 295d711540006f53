#pragma once

#include "app/TimeManager.h"
#include "engine/core/DateTime.h"
#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_Timer.h"

// Keeps the named time stamps, whose meaning is TimeManager's business, and the week of daily bonuses.
class UserData_Time : public UserDataBase<UserJson_Timer> {
public:
    void SaveTime(TimeManager::TimerType type, DateTime time);
    // Empty when there is none.
    std::string GetTime(TimeManager::TimerType type) const;
    bool HasTimeKey(TimeManager::TimerType type) const;
    void RemoveTime(TimeManager::TimerType type);

    // Moves on to the next bonus day, whose bonus is then on offer.
    void SaveVisitDay();
    // 1 to 7.
    int GetVisitDay() const;
    void SaveVisitRewardedDay(int day);
    // Equal to GetVisitDay once today's bonus is collected, and 0 before.
    int GetVisitEvnetRewardDay() const { return _data.VisitRewardedDay; }
};
