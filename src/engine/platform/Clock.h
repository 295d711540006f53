#pragma once

#include "engine/core/DateTime.h"

// The wall clock and the time zone. A real clock follows the machine's; a virtual one stands still, in UTC, until it is
// advanced. Setting or advancing either kind moves only the game's idea of the time.
class Clock {
public:
    explicit Clock(std::optional<DateTime> virtualNow = std::nullopt);

    bool IsVirtual() const { return _isVirtual; }

    DateTime UtcNow() const;
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    // How far local time is ahead of UTC now.
    TimeSpan LocalOffset() const { return OffsetAt(UtcNow()); }
    DateTime ToLocal(DateTime utc) const;
    DateTime ToUtc(DateTime local) const;

    void Set(DateTime utc) { Advance(utc - UtcNow()); }
    void Advance(TimeSpan span) { _shift += span; }
    void SetLocalOffset(TimeSpan offset) { _fixedOffset = offset; }

private:
    TimeSpan OffsetAt(DateTime utc) const;

    bool _isVirtual;
    TimeSpan _shift;
    std::optional<TimeSpan> _fixedOffset;
};
