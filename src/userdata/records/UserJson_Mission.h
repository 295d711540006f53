#pragma once

#include "data/tables/TableEnums.h"
#include "engine/core/OrderedMap.h"
#include "userdata/records/MissionProgress.h"
#include "userdata/records/RecordFields.h"

// Today's missions and counters.
struct UserJson_Mission {
    using MissionData = MissionProgress;

    OrderedMap<E_MissionType, MissionData> Mission;  // In the order of the rows on screen.
    int DailyMissionAdRefreshCnt = 0;                // Swaps paid for with an advertisement.
    int RouletteCnt = 0;

    RECORD_FIELDS(Mission, DailyMissionAdRefreshCnt, RouletteCnt);
};
