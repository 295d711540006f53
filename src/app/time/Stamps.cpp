// TimeManager: the player's named time stamps.

#include "app/TimeManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Time.h"

namespace {

// The present form, then those that older saves hold. Day-first wins where a date could be read both ways.
constexpr std::string_view STAMP_FORMS[] = {DateTime::STAMP, "dd/MM/yyyy", "MM/dd/yyyy"};

// The first form that fits wins: "03/04/2025" is 3 April, while "03/25/2025" has no month 25 and
// falls through to month-first, 25 March.
std::optional<DateTime> ParseStamp(std::string_view text) {
    for (std::string_view form : STAMP_FORMS) {
        if (const auto time = DateTime::ParseExact(text, form)) return time;
    }
    return std::nullopt;
}

// Takes two forms more than ParseStamp. TryGetSaveTime does not use it, so a stamp in one of those
// forms is missing there but readable through GetSaveTime.
std::optional<DateTime> ParseLeniently(std::string_view text) {
    if (const auto time = ParseStamp(text)) return time;
    if (const auto time = DateTime::ParseExact(text, "yyyy.MM.dd HH:mm:ss")) return time;
    return DateTime::ParseRoundTrip(text);
}

UserData_Time& Record() {
    return *UserDataManager::Inst->Timer;
}

}  // namespace

void TimeManager::SaveLastUpdateTime(TimerType type, DateTime time, bool updatetime) {
    // The test is for the key, not for a readable value.
    if (updatetime || !Record().HasTimeKey(type)) Record().SaveTime(type, time);
}

DateTime TimeManager::GetSaveTime(TimerType type) const {
    const std::string text = Record().GetTime(type);
    if (!text.empty()) return ParseLeniently(text).value_or(GetCurrentTime());
    // Cut down to the whole second: 12:00:05.700 becomes 12:00:05.
    const int64_t now = GetRealElapsedTimeAsDateTime().Ticks();
    return DateTime::FromTicks(now - now % TimeSpan::TICKS_PER_SECOND);
}

bool TimeManager::TryGetSaveTime(TimerType type, DateTime& time) const {
    const std::optional<DateTime> stamp = ParseStamp(Record().GetTime(type));
    // `time` is overwritten on failure too, with MinValue.
    time = stamp.value_or(DateTime::MinValue());
    return stamp.has_value();
}

void TimeManager::SaveLastLogoutTime() {
    SaveLastUpdateTime(TimerType::LastVisitTime, GetRealElapsedTimeAsDateTime());
}

void TimeManager::SaveDaliyRewardTime() {
    SaveLastUpdateTime(TimerType::DailyRewardTime, GetRealElapsedTimeAsDateTime());
}

void TimeManager::SaveLastDBSaveTime() {
    SaveLastUpdateTime(TimerType::LastDBSaveTime, GetRealElapsedTimeAsDateTime());
}

void TimeManager::SaveLastDBSaveTimeOnFail(DateTime prevTime) {
    // MinValue is what GetLastDBSaveTime gives when there is no stamp, so putting that state back
    // means removing the key, not writing a date.
    if (prevTime == DateTime::MinValue()) {
        Record().RemoveTime(TimerType::LastDBSaveTime);
    } else {
        SaveLastUpdateTime(TimerType::LastDBSaveTime, prevTime);
    }
}

DateTime TimeManager::GetLastDBSaveTime() const {
    // An unreadable stamp also gives MinValue, whereas GetSaveTime would answer with now.
    return ParseLeniently(Record().GetTime(TimerType::LastDBSaveTime)).value_or(DateTime::MinValue());
}
