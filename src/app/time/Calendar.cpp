// TimeManager: now, the calendar, and the network's time.

#include "engine/platform/Clock.h"

#include "app/Settings.h"
#include "app/TimeManager.h"
#include "data/TableUtil.h"
#include "data/tables/Records.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Shop.h"

namespace {

constexpr size_t NTP_PACKET_SIZE = 48;
constexpr char NTP_CLIENT_REQUEST = 0x1B;  // No leap warning, version 3, client.
// The transmit time takes the packet's last eight bytes, 40 to 47: four of whole seconds, then
// four of fraction.
constexpr size_t NTP_TRANSMIT_TIME_AT = 40;
constexpr TimeSpan NTP_TIMEOUT = TimeSpan::FromSeconds(3);

// The bytes are read as unsigned, since a sign-extended one would spoil the bits above it. The
// 64-bit result leaves room for the caller to multiply by 1000.
uint64_t BigEndian32(std::string_view bytes) {
    uint64_t value = 0;
    for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
    return value;
}

// The seconds count from 1900 and the fraction is in units of 1/2^32 second, so a fraction of
// 0x80000000 becomes 0x80000000 * 1000 >> 32 = 500 ms.
DateTime TransmitTimeOf(std::string_view packet) {
    const uint64_t seconds = BigEndian32(packet.substr(NTP_TRANSMIT_TIME_AT));
    const uint64_t fraction = BigEndian32(packet.substr(NTP_TRANSMIT_TIME_AT + 4));
    return DateTime(1900, 1, 1).AddMilliseconds(static_cast<double>(seconds * 1000 + (fraction * 1000 >> 32)));
}

// The last whole second of the day, not the midnight after it, so spans measured to it are one
// second shorter than those to midnight.
DateTime EndOfDay(DateTime inMonth, int day) {
    return DateTime(inMonth.Year(), inMonth.Month(), day, 23, 59, 59);
}

}  // namespace

// Rounded to the nearest millisecond by adding half a step before the division: 12.6 ms becomes 13
// ms. Only the kind comes from `_realStartTime`; the ticks stay those of the UTC clock.
DateTime TimeManager::GetRealElapsedTimeAsDateTime() const {
    constexpr int64_t STEP = TimeSpan::TICKS_PER_MILLISECOND;
    return DateTime::FromTicks((GetCurrentTicks() + STEP / 2) / STEP * STEP, _realStartTime.Kind());
}

DateTime TimeManager::GetCurrentTime() const {
    return Platform::Get().GetClock().UtcNow();
}

// Negative when `sinceTicks` lies ahead of the clock.
double TimeManager::GetPastTime(int64_t sinceTicks) const {
    return (GetCurrentTime() - DateTime::FromTicks(sinceTicks)).TotalSeconds();
}

int64_t TimeManager::GetCurrentServerTime() const {
    return (GetCurrentTime() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_MILLISECOND;
}

int TimeManager::GetCurrentDateInteger() const {
    const DateTime now = GetRealElapsedTimeAsDateTime();
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

std::string TimeManager::GetCurrentYearMonthString() const {
    return GetRealElapsedTimeAsDateTime().ToString("yyyy/MM");
}

// Above 0 at any moment: at exactly 00:00 it gives the whole day, 86400.
double TimeManager::GetTimeUntilMidnight() const {
    const DateTime now = GetRealElapsedTimeAsDateTime();
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

DateTime TimeManager::GetEndOfMonthTime() const {
    const DateTime now = GetRealElapsedTimeAsDateTime();
    return EndOfDay(now, DateTime::DaysInMonth(now.Year(), now.Month()));
}

double TimeManager::GetRemainingTimeUntilEndOfMonth() const {
    return (GetEndOfMonthTime() - GetRealElapsedTimeAsDateTime()).TotalSeconds();
}

Task<> TimeManager::ExecuteFunctionAtEndOfMonth(Action action) {
    // The end is worked out once, when the wait begins. Asked for anew on each check, it would
    // jump to the next month as soon as this one is over.
    co_await Until([this, end = GetEndOfMonthTime()] { return GetRealElapsedTimeAsDateTime() >= end; });
    Invoke(action);
}

float TimeManager::GetBetweenTime(int startday, int endday) const {
    const DateTime now = GetRealElapsedTimeAsDateTime();
    // An `endday` past the month's end is cut to its last day, so 31 also serves in February. With
    // a window of 5 to 10, noon on the 10th gives 43199 seconds, up to 23:59:59.
    const int lastDay = std::min(endday, DateTime::DaysInMonth(now.Year(), now.Month()));
    if (now.Day() < startday || now.Day() > lastDay) return -1;
    return static_cast<float>((EndOfDay(now, lastDay) - now).TotalSeconds());
}

// The first step's days stand for the whole group. Purchases are looked up under the current
// month, and the group counts as bought out when they reach its number of steps. The test for an
// empty list must come before `front()`.
float TimeManager::GetStepPacakgeOpenTime(int group) const {
    const auto steps = TableUtil::GetStepPackages(group);
    const int bought = UserDataManager::Inst->Shop->GetStepPackageHistory(group, GetCurrentYearMonthString());
    if (steps.empty() || bought >= std::ssize(steps)) return -1;
    return GetBetweenTime(steps.front()->StartDay, steps.front()->EndDay);
}

void TimeManager::SetServerTime() {
    // With nobody to ask no query can fail, so the reminders keep to local time.
    if (Settings::Current.networkTimeHost.empty() ||
        Platform::Get().GetDevice().GetReachability() == Reachability::None) {
        // A query still under way must not answer later and replace the local marker set here.
        _serverTimeQuery.Stop();
        _realStartTime = Platform::Get().GetClock().LocalNow();
        return;
    }
    // One query at a time; a call made meanwhile leaves the running one to answer.
    if (_serverTimeQuery.IsRunning()) return;

    // No frame waits for the network, so until the answer now keeps the marker that the last one gave.
    if (_realStartTime.Kind() == DateTimeKind::Unspecified) _realStartTime = GetCurrentTime();
    // The answer is stored before the reminders are rebuilt, because they read the marker through
    // GetRealElapsedTimeAsDateTime. An answer of the same kind leaves them as they are.
    _serverTimeQuery = GetServerTime([this](DateTime answer) {
        // The marker decides in which zone the reminders fire.
        if (std::exchange(_realStartTime, answer).Kind() != answer.Kind()) ScheduleReminders();
    });
}

// `onAnswer` is called on success and on failure alike. Without a host there is no wait; a query
// that brings fewer than 48 bytes counts as failed. Failure gives the device's UTC time, success
// the network's time turned to local, and that difference in kind is what SetServerTime looks at.
Task<> TimeManager::GetServerTime(std::function<void(DateTime)> onAnswer) {
    std::shared_ptr<NetworkRequest> query;
    if (const Settings& settings = Settings::Current; !settings.networkTimeHost.empty()) {
        std::string packet(NTP_PACKET_SIZE, '\0');
        packet.front() = NTP_CLIENT_REQUEST;
        query = Platform::Get().GetNetwork().UdpExchange(settings.networkTimeHost, settings.networkTimePort, packet,
                                                         NTP_TIMEOUT);
        // The lambda holds its own share of the request, so the request lives as long as the wait.
        co_await Until([query] { return query->IsDone(); });
    }
    const bool isAnswered = query && query->Body().size() >= NTP_PACKET_SIZE;
    Invoke(onAnswer, isAnswered ? Platform::Get().GetClock().ToLocal(TransmitTimeOf(query->Body())) : GetCurrentTime());
}

void TimeManager::SetTimeScale(float scale) {
    Time::SetScale(scale);
}

float TimeManager::GetGameElapsedTime() const {
    return static_cast<float>(Time::Elapsed());
}

bool TimeManager::IsGamePaused() const {
    return Time::Scale() == 0;
}
