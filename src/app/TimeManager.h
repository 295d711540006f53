#pragma once

#include <map>

#include "app/BaseManager.h"
#include "data/tables/TableEnums.h"
#include "engine/core/DateTime.h"

// The game's clock and what hangs on it: the player's time stamps, the regeneration of hearts and energy, the daily
// reset and the reminders. "Now" is the device's UTC clock, so game days change at 00:00 UTC. It raises no events;
// screens ask it each frame.
class TimeManager : public BaseManager<TimeManager> {
public:
    // Saves hold these by name.
    NESTED_ENUM(TimerType, int32_t, HeartTimer, EnergyTimer, LastVisitTime, LastDBSaveTime, LastMonthlyUnReceivedTime,
                DailyRewardTime);

    // Now, for every rule of the game.
    DateTime GetRealElapsedTimeAsDateTime() const;

    DateTime GetCurrentTime() const;
    int64_t GetCurrentTicks() const { return GetCurrentTime().Ticks(); }
    double GetPastTime(int64_t sinceTicks) const;
    int64_t GetCurrentServerTime() const;  // Unix milliseconds.

    // The calendar. Spans are in seconds.
    int GetCurrentDateInteger() const;              // 20261218.
    std::string GetCurrentYearMonthString() const;  // "2026/12".
    double GetTimeUntilMidnight() const;
    DateTime GetEndOfMonthTime() const;
    double GetRemainingTimeUntilEndOfMonth() const;
    Task<> ExecuteFunctionAtEndOfMonth(Action action);

    // What is left of a window of days in this month; -1 outside it, and for a group that has been bought out.
    float GetBetweenTime(int startday, int endday) const;
    float GetStepPacakgeOpenTime(int group) const;

    // Stamps. Without `updatetime` a stamp is written only if there is none.
    void SaveLastUpdateTime(TimerType type, DateTime time, bool updatetime = true);
    DateTime GetSaveTime(TimerType type) const;  // Now, if it is missing or unreadable.
    bool TryGetSaveTime(TimerType type, DateTime& time) const;
    void SaveLastLogoutTime();
    void SaveDaliyRewardTime();
    void SaveLastDBSaveTime();
    void SaveLastDBSaveTimeOnFail(DateTime prevTime);
    DateTime GetLastDBSaveTime() const;  // MinValue before the first cloud save.

    // Credits the hearts or energy that have grown since their stamp, and counts down to the next.
    void CheckEnoughGoods(E_Item goodstype);

    // Countdowns, one to a kind; that of `None` runs to midnight. They stand still in the background.
    void PlayTimer(E_Item goodstype, Action endcb = nullptr);
    void PauseTimer(E_Item goodstype);
    float GetRemainingTime(E_Item goodstype) const;  // 0 when none runs.

    // Brings the player's state up to date with the clock. `isDayChanged` tells whether the daily reset ran, which it
    // does 24 hours after the one before.
    void CheckTimeEvent(bool& isDayChanged);
    bool CheckDailyResetEvent();
    void OnDailyReset();

    // Stamps this visit, and LastMonthlyUnReceivedTime if the one before lay in an earlier month.
    void CheckMontlyEvent();

    // The network's time only picks the kind marker that now carries; it never corrects the clock.
    void SetServerTime();
    Task<> GetServerTime(std::function<void(DateTime)> onAnswer);

    // Reminders, by their row in the notification table.
    void SetTimeLocalPush();
    void Set24HourLaterPush(int index);
    void SetLocalTimePush(int hour, int index);
    void SendLocalPushList(int localPushIndex, int pushTime);

    // Frame time.
    void SetTimeScale(float scale);
    void ResetTimeScale() { SetTimeScale(1); }
    float GetGameElapsedTime() const;
    bool IsGamePaused() const;

    static uint32_t SwapEndianness(uint32_t value) { return __builtin_bswap32(value); }

protected:
    void OnCreate() override;

private:
    struct Countdown {
        Task<> routine;
        double endTime = 0;  // In frame time.
    };

    void Regenerate(E_Item goodstype, int units);
    void StartCountdown(E_Item goodstype, float seconds, Action callback);
    Routine StartItemTimer(E_Item goodstype, float checktime, Action callback);
    void ScheduleReminders();
    void ScheduleFarewellReminders();
    void OnPresenceChanged(bool isPresent);
    void OnQuit();

    DateTime _realStartTime;
    Task<> _serverTimeQuery;
    std::map<E_Item, Countdown> _itemTimers;
};
