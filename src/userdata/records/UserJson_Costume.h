#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "userdata/records/RecordFields.h"

// The costumes owned and worn.
struct UserJson_Costume {
    std::vector<int> Costume;             // In the order obtained.
    OrderedMap<int, int> EquipedCostume;  // Customer -> costume. Without an entry, the default look.

    RECORD_FIELDS(Costume, EquipedCostume);
};
