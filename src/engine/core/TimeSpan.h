/*
 * Holds a single signed count of ticks, from which every other figure is worked out. The From
 * functions meet in FromUnits, which rounds and limits the result, while the constructor and the
 * operators take ticks as they come. Days to Milliseconds split the count into parts, and the
 * Total functions give the whole of it in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>

// A length of time, possibly negative, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TICKS_PER_MILLISECOND); }
    static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, TICKS_PER_SECOND); }
    static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, TICKS_PER_MINUTE); }
    static constexpr TimeSpan FromHours(double count) { return FromUnits(count, TICKS_PER_HOUR); }
    static constexpr TimeSpan FromDays(double count) { return FromUnits(count, TICKS_PER_DAY); }

    constexpr int64_t Ticks() const { return _ticks; }

    // The parts of "d.hh:mm:ss.fff". Each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    // Integer division cuts toward zero and a remainder takes the sign of what is divided. Minus
    // 90 minutes therefore gives -1 hour and -30 minutes, while TotalHours gives -1.5.
    constexpr int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TICKS_PER_MILLISECOND; }

    // The total in seconds, cut toward zero and held within 32 bits: a span since "never" does not fit.
    constexpr int32_t WholeSeconds() const {
        const int64_t seconds = _ticks / TICKS_PER_SECOND;
        // The limits are checked in 64 bits, before the narrowing could drop the high bits.
        return seconds > INT32_MAX ? INT32_MAX : seconds < INT32_MIN ? INT32_MIN : static_cast<int32_t>(seconds);
    }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // Sums are not checked for overflow. Two spans from FromUnits reach 8e18 at most, below the
    // 64-bit limit of about 9.2e18, but a longer chain of such sums or raw ticks can pass it.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
        // Longer than the whole calendar, yet two of them still add up within 64 bits.
        constexpr double LONGEST = 4e18;
        // Only NaN differs from itself. It becomes a zero span, as it would slip through the
        // comparisons below and has no integer value.
        if (count != count) return {};
        const double ticks = count * static_cast<double>(ticksPerUnit);
        // Held before the cast, because casting a double that does not fit is undefined.
        // Infinities end up at the limits as well.
        const double held = ticks > LONGEST ? LONGEST : ticks < -LONGEST ? -LONGEST : ticks;
        // The cast cuts toward zero, so half a tick away from zero is added first to round to the
        // nearest: 2.6 becomes 3.1 and then 3, and -2.6 becomes -3.
        return TimeSpan(static_cast<int64_t>(held < 0 ? held - 0.5 : held + 0.5));
    }

    int64_t _ticks = 0;
};
