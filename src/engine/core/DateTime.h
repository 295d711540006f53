#pragma once

#include "engine/core/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

// A moment from year 1 to 9999, in ticks of 100 ns. The default, the first moment of year 1, serves as "never". The
// kind is only a marker: comparison and arithmetic ignore it. Arithmetic stops at the ends of the calendar. The present
// moment comes from the platform's Clock.
//
// Patterns know yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and f to fffffff; every other character, and any after a
// backslash, stands for itself. Nothing depends on the locale.
class DateTime {
public:
    static constexpr std::string_view STAMP = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    // Fields that name no real moment are a logged error and give MinValue. Use TryCreate for outside input.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    static bool IsLeapYear(int year);
    // 0 for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    // Monday is 1 and Sunday 7.
    int Weekday() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_DAY % 7) + 1; }
    // Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the new month lacks becomes its last day.
    DateTime AddMonths(int64_t count) const;
    DateTime AddYears(int count) const { return AddMonths(int64_t{count} * 12); }

    std::string ToString(std::string_view pattern = STAMP) const;
    // The whole text must match and name a real moment. The result's kind is Unspecified.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern = STAMP);

    // "2026-03-01T09:30:00.25", then "Z" for Utc, `localOffset` as "+09:00" for Local, or nothing. The suffix only
    // carries the kind: neither writing nor reading shifts the digits.
    std::string ToRoundTrip(TimeSpan localOffset = {}) const;
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
