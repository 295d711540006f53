#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "userdata/records/RecordFields.h"

// What is stored of the player's possessions.
struct UserJson_Goods {
    OrderedMap<int, int> Goods;                // Item row -> amount.
    OrderedMap<int, DateTime> UnLimitedGoods;  // Timed item row -> when it runs out.
    OrderedMap<int, int> SeasonPass;           // SeasonPassCtrl row of a month or season -> the year it is owned for.
    OrderedMap<int, int> ThemePass;            // Theme -> the same theme; a set.
    int ChargeEnerge = 0;                      // Energy refills bought since the daily reset.

    RECORD_FIELDS(Goods, UnLimitedGoods, SeasonPass, ThemePass, ChargeEnerge);
};
