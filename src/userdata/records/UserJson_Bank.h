#pragma once

#include "engine/core/DateTime.h"
#include "userdata/records/RecordFields.h"

struct UD_Bank {
    int SaveAmount = 0;

    RECORD_FIELDS(SaveAmount);
};

// What the two banks hold.
struct UserJson_Bank {
    UD_Bank PiggyBank;
    UD_Bank ADBank;
    DateTime ADBankLastDate;  // The day to which the ad bank's amount belongs.

    RECORD_FIELDS(PiggyBank, ADBank, ADBankLastDate);
};
