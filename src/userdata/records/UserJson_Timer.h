#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "userdata/records/RecordFields.h"

// The named time stamps, and the player's place in the week of daily bonuses.
struct UserJson_Timer {
    OrderedMap<std::string, std::string> Timer;  // The name of a TimerType -> a DateTime::STAMP.
    int VisitDay = 0;                            // Daily resets so far.
    int VisitRewardedDay = 0;                    // The bonus day collected since the last reset, or 0.

    RECORD_FIELDS(Timer, VisitDay, VisitRewardedDay);
};
