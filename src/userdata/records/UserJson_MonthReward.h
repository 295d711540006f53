#pragma once

#include "engine/core/OrderedMap.h"
#include "userdata/records/RecordFields.h"

// The claims on the current monthly pass.
struct UserJson_MonthReward {
    OrderedMap<int, int> FreeRewardCheck;  // SeasonPass row -> a mark above 0 once taken.
    OrderedMap<int, int> PremiumeRewardCheck;
    int MissionClearID = 0;  // The highest claimed step + 1.

    RECORD_FIELDS(FreeRewardCheck, PremiumeRewardCheck, MissionClearID);
};
