/*
 * Tells the time as a base plus a shift: the base is the machine's clock, or the Unix epoch for a
 * virtual one. Set and Advance change only the shift, so a virtual clock moves by those calls
 * alone. Local time adds an offset, either fixed or looked up in the system's time zone for that
 * moment.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

Clock::Clock(std::optional<DateTime> virtualNow) : _isVirtual(virtualNow.has_value()) {
    if (!virtualNow) return;
    // Set measures from UtcNow, which reads _isVirtual, so the flag must be right by now.
    Set(*virtualNow);
    SetLocalOffset({});
}

DateTime Clock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const Ticks machine =
        _isVirtual ? Ticks() : duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + (TimeSpan(machine.count()) + _shift);
}

DateTime Clock::ToLocal(DateTime utc) const {
    return (utc + OffsetAt(utc)).WithKind(DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime local) const {
    // The first guess can lie on the wrong side of a change to or from summer time.
    const DateTime guess = local - OffsetAt(local);
    return (local - OffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

TimeSpan Clock::OffsetAt(DateTime utc) const {
    if (_fixedOffset) return *_fixedOffset;
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    tzset();
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}
