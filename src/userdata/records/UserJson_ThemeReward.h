#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "userdata/records/RecordFields.h"

// The claims on the theme passes, by theme.
struct UserJson_ThemeReward {
    OrderedMap<int, std::vector<int>> FreeRewardCheck;  // The SeasonPass rows taken.
    OrderedMap<int, std::vector<int>> PremiumeRewardCheck;
    OrderedMap<int, int> MissionClearID;  // The highest claimed step + 1.

    RECORD_FIELDS(FreeRewardCheck, PremiumeRewardCheck, MissionClearID);
};
