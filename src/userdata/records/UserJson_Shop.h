#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "userdata/records/RecordFields.h"

// The grants of one limited shop row.
struct UD_Shop {
    int Count = 0;
    std::string PurchaseTime;  // Of the last grant, as a DateTime::STAMP.

    RECORD_FIELDS(Count, PurchaseTime);
};

struct UD_StepPackage {
    OrderedMap<int, int> Step;  // Step group -> steps received.

    RECORD_FIELDS(Step);
};

// What the player has had from the shop.
struct UserJson_Shop {
    OrderedMap<int, int> PurchaseHistory;                 // Shop row -> times received.
    OrderedMap<int, int> PackageHistory;                  // Item -> times received in a package.
    OrderedMap<int, UD_Shop> PurchaseLimitedHistory;      // By shop row.
    OrderedMap<std::string, UD_StepPackage> StepPackage;  // By "yyyy/MM".

    RECORD_FIELDS(PurchaseHistory, PackageHistory, PurchaseLimitedHistory, StepPackage);
};
