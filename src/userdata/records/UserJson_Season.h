#pragma once

#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/OrderedMap.h"
#include "userdata/records/MissionProgress.h"
#include "userdata/records/RecordFields.h"

// What one machine is cooking.
struct UD_SeasonCook {
    int Identifier = 0;     // The machine's.
    int UnitIndex = 0;      // A Merge row.
    std::string StartTime;  // A DateTime::STAMP.
    int AddTime = 0;        // Seconds skipped since.

    RECORD_FIELDS(Identifier, UnitIndex, StartTime, AddTime);
};

// What lies on one cell.
struct UD_SeasonBoard {
    int Identifier = 0;  // The cell's: x * 1000 + y.
    int UnitIndex = 0;   // A Merge row; level 0 is a spawner.

    RECORD_FIELDS(Identifier, UnitIndex);
};

struct UD_SeasonOrderElement {
    int Index = 0;  // A Merge row.
    int Count = 0;  // Served so far.
    int Target = 0;

    RECORD_FIELDS(Index, Count, Target);
};

struct UD_SeasonOrder {
    int AreaIndex = 0;      // The place at the counter.
    int CustomerIndex = 0;  // A Customer row.
    std::vector<UD_SeasonOrderElement> Elements;

    RECORD_FIELDS(AreaIndex, CustomerIndex, Elements);
};

// One compartment of the refrigerator.
struct UD_Refrigerator {
    int PurchasedSlots = 0;
    OrderedMap<int, int> Units;  // Slot -> Merge row. The first slots are the season pass's.

    RECORD_FIELDS(PurchasedSlots, Units);
};

using UD_SeasonMission = MissionProgress;

// Everything that a season needs to resume where it was left, and its pass and missions.
struct UserJson_Season {
    int Theme = 0;        // A Theme row, or 0 before a season is entered.
    int RecipeLevel = 0;  // The highest level cooked.
    int MergeCount = 0;   // Merges since the last coin unit.
    std::vector<int> RewardReceivedRecipeLevels;
    OrderedMap<int, UD_SeasonCook> CookStatus;    // By machine.
    OrderedMap<int, UD_SeasonBoard> BoardStatus;  // By cell.
    std::vector<UD_SeasonOrder> OrderStatus;
    OrderedMap<int, UD_Refrigerator> RefrigeratorData;  // By the number of an E_CookLevel.
    OrderedMap<E_SeasonPassMissionType, UD_SeasonMission> SeasonMission;
    UD_SeasonMission SeasonMissionCompleteBread;  // Runs for the whole season.
    int Achieve = 0;                              // CompleteBread steps rewarded.
    OrderedMap<int, int> FreeRewardCheck;         // SeasonPass row -> a mark above 0 once taken.
    OrderedMap<int, int> PremiumeRewardCheck;
    int MissionCount = 0;    // Unused.
    int MissionClearID = 0;  // The highest claimed step + 1.

    RECORD_FIELDS(Theme, RecipeLevel, MergeCount, RewardReceivedRecipeLevels, CookStatus, BoardStatus, OrderStatus,
                  RefrigeratorData, SeasonMission, SeasonMissionCompleteBread, Achieve, FreeRewardCheck,
                  PremiumeRewardCheck, MissionCount, MissionClearID);
};
