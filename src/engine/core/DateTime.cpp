/*
 * Converts between one count of ticks since year 1, its calendar fields and its text. Computed
 * moments pass through FromTicks, which keeps the count inside the calendar, while std::chrono,
 * whose day zero is in 1970, does the calendar arithmetic. Formatting and parsing both walk a
 * pattern with TakeToken, so they agree on what is a field and what is a literal. The round-trip
 * pair adds an optional fraction and a kind suffix to a fixed pattern.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace {

constexpr int LAST_YEAR = 9999;
constexpr int64_t DAYS_BEFORE_1970 = 719'162;
// The last tick before year 10000, hence the minus one after the whole days.
constexpr int64_t LAST_TICK = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;
constexpr size_t FRACTION_DIGITS = 7;
// T is no field letter, so it needs no backslash. The pattern is exactly as long as the text it
// matches, 19 characters, and ParseRoundTrip cuts by that length.
constexpr std::string_view ROUND_TRIP = "yyyy-MM-ddTHH:mm:ss";

// Ticks must not be negative: the division would then round towards zero, onto the wrong day.
std::chrono::year_month_day CalendarDay(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

// A run of one field letter, or one literal character (width 0).
struct PatternToken {
    char letter;
    size_t width;
};

// The pattern must not be empty. "yyyy-MM" gives {'y', 4} and leaves "-MM". A backslash is dropped
// and the next character taken as a literal, but a lone one at the end stands for itself.
PatternToken TakeToken(std::string_view& pattern) {
    const bool escaped = pattern.size() > 1 && pattern.front() == '\\';
    if (escaped) pattern.remove_prefix(1);
    const char letter = pattern.front();
    const bool isField = !escaped && std::string_view("yMdHmsf").find(letter) != std::string_view::npos;
    const size_t width = isField ? std::min(pattern.find_first_not_of(letter), pattern.size()) : 0;
    pattern.remove_prefix(std::max<size_t>(width, 1));
    return {letter, width};
}

size_t LeadingDigits(std::string_view text) {
    return std::min(text.find_first_not_of("0123456789"), text.size());
}

// Expects digits only, and few enough for an int; the callers here pass at most seven.
int NumberOf(std::string_view digits) {
    int number = 0;
    for (char digit : digits) number = number * 10 + (digit - '0');
    return number;
}

// Pads or cuts to seven digits, the last being single ticks: "25" becomes "2500000", a quarter of
// a second, and an eighth digit is dropped without rounding.
int TicksOfFraction(std::string_view digits) {
    std::string padded(digits);
    padded.resize(FRACTION_DIGITS, '0');
    return NumberOf(padded);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    if (auto moment = TryCreate(year, month, day, hour, minute, second, kind)) {
        *this = *moment;
    } else {
        Log::Error("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    }
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    // DaysInMonth gives 0 for a bad month, so no day passes and the month needs no test of its
    // own.
    if (year < 1 || year > LAST_YEAR || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t days = std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
    const int64_t seconds = (hour * 60 + minute) * 60 + second;
    return FromTicks((days + DAYS_BEFORE_1970) * TimeSpan::TICKS_PER_DAY + seconds * TimeSpan::TICKS_PER_SECOND, kind);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime moment;
    moment._ticks = std::clamp<int64_t>(ticks, 0, LAST_TICK);
    moment._kind = kind;
    return moment;
}

DateTime DateTime::MaxValue() {
    return FromTicks(LAST_TICK);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(DAYS_BEFORE_1970 * TimeSpan::TICKS_PER_DAY, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    constexpr std::array DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

DateTime DateTime::AddMonths(int64_t count) const {
    // Counts months from January of year 0, so a total under 12 lies before the calendar. 31
    // January 2026 plus one gives 24,313, which splits into year 2026 and remainder 1, February,
    // where the day drops to 28.
    const int64_t months = Year() * 12 + Month() - 1 + count;
    if (months < 12) return FromTicks(0, _kind);
    if (months / 12 > LAST_YEAR) return FromTicks(LAST_TICK, _kind);
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    // The time of day is added back whole because the constructor takes no fraction of a second.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Limiting the span first keeps the sum within int64_t; FromTicks then limits the result.
    return FromTicks(_ticks + std::clamp(span.Ticks(), -LAST_TICK, LAST_TICK), _kind);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const auto [letter, width] = TakeToken(pattern);
        const auto append = [&](int number) { text += fmt::format("{:0{}}", number, width); };
        if (width == 0)
            text += letter;
        else if (letter == 'y')
            append(width <= 2 ? Year() % 100 : Year());
        else if (letter == 'M')
            append(Month());
        else if (letter == 'd')
            append(Day());
        else if (letter == 'H')
            append(Hour());
        else if (letter == 'm')
            append(Minute());
        else if (letter == 's')
            append(Second());
        else
            text += fmt::format("{:07}", _ticks % TimeSpan::TICKS_PER_SECOND).substr(0, width);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Fields that the pattern lacks keep these values, so "HH:mm" gives a time on the first day of
    // year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;
    while (!pattern.empty()) {
        const auto [letter, width] = TakeToken(pattern);
        if (width == 0) {
            if (!text.starts_with(letter)) return std::nullopt;
            text.remove_prefix(1);
            continue;
        }
        // A single letter other than f takes one or two digits, a longer run exactly its width. No
        // field takes more than seven, so a longer run never matches.
        const size_t most = width == 1 && letter != 'f' ? 2 : std::min(width, FRACTION_DIGITS);
        const std::string_view digits = text.substr(0, std::min(LeadingDigits(text), most));
        if (digits.size() < width) return std::nullopt;
        text.remove_prefix(digits.size());
        const int number = NumberOf(digits);
        if (letter == 'y')
            year = width <= 2 ? 2000 + number : number;
        else if (letter == 'M')
            month = number;
        else if (letter == 'd')
            day = number;
        else if (letter == 'H')
            hour = number;
        else if (letter == 'm')
            minute = number;
        else if (letter == 's')
            second = number;
        else
            fraction = TicksOfFraction(digits);
    }
    const auto moment = TryCreate(year, month, day, hour, minute, second);
    if (!moment || !text.empty()) return std::nullopt;
    return *moment + TimeSpan(fraction);
}

std::string DateTime::ToRoundTrip(TimeSpan localOffset) const {
    std::string fraction = ToString(".fffffff");
    // The point is in the set too, so ".2500000" shrinks to ".25" and ".0000000" vanishes, as npos
    // + 1 is 0.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    std::string text = ToString(ROUND_TRIP) + fraction;
    if (_kind == DateTimeKind::Utc) text += 'Z';
    if (_kind == DateTimeKind::Local) {
        // The sign comes from the whole offset, since minus half an hour has zero hours and would
        // lose it.
        text += fmt::format("{}{:02}:{:02}", localOffset.Ticks() < 0 ? '-' : '+', std::abs(localOffset.Hours()),
                            std::abs(localOffset.Minutes()));
    }
    return text;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    // A text shorter than the pattern fails here, so the remove_prefix below stays within the
    // text.
    auto moment = ParseExact(text.substr(0, ROUND_TRIP.size()), ROUND_TRIP);
    if (!moment) return std::nullopt;
    text.remove_prefix(ROUND_TRIP.size());
    if (text.starts_with('.')) {
        const std::string_view digits = text.substr(1, LeadingDigits(text.substr(1)));
        if (digits.empty()) return std::nullopt;
        *moment += TimeSpan(TicksOfFraction(digits));
        text.remove_prefix(1 + digits.size());
    }
    if (text.empty()) return moment;
    if (text == "Z") return moment->WithKind(DateTimeKind::Utc);
    // The offset is checked as a time of day, up to 23:59, and its value is then dropped.
    if (ParseExact(text, "+HH:mm") || ParseExact(text, "-HH:mm")) return moment->WithKind(DateTimeKind::Local);
    return std::nullopt;
}
