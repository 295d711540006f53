#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "userdata/records/RecordFields.h"

struct UD_CondPackage {
    DateTime OpenTime;      // The minimum until it is first opened.
    int UserCondValue = 0;  // Wins or losses towards its next opening.

    RECORD_FIELDS(OpenTime, UserCondValue);
};

// The state of the conditional offers, by CondPackage row.
struct UserJson_CondPackage {
    OrderedMap<int, UD_CondPackage> PackageStatus;

    RECORD_FIELDS(PackageStatus);
};
