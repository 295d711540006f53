#pragma once

#include "engine/core/OrderedMap.h"
#include "userdata/records/RecordFields.h"

struct UD_Upgrade {
    int Theme = 0;
    OrderedMap<int, int> Levels;  // Upgrade group -> level bought.

    RECORD_FIELDS(Theme, Levels);
};

// The upgrades bought, by theme.
struct UserJson_Upgrade {
    OrderedMap<int, UD_Upgrade> Upgrade;

    RECORD_FIELDS(Upgrade);
};
