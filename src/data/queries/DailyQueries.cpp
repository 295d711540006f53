/*
 * Finds daily bonus and mission rows, and draws the mission types of a day from a list in which
 * each type may stand once.
 */
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"

const Table_DailyBonus_Data* TableUtil::GetDailiyBonusData(int day) {
    return FirstRow(TableManager::DailyBonus, [&](auto& row) { return row.day == day; });
}

const Table_DailyMission_Data* TableUtil::GetDailiyMissionData(E_MissionType type) {
    return FirstRow(TableManager::DailyMission, [&](auto& row) { return row.Type == type; });
}

std::vector<E_MissionType> TableUtil::GetRandDailyMission(int count) {
    std::vector<E_MissionType> types;
    for (const Table_DailyMission_Data& row : TableManager::DailyMission->Rows()) {
        // A repeated type could be drawn twice, so the whole draw is given up.
        if (std::ranges::count(types, row.Type) > 0) {
            Log::Error("Table DailyMission: row {} repeats the type {}", row.Index, row.Type);
            return {};
        }
        types.push_back(row.Type);
    }
    // The size is compared while MissionAllClear is still in the list: of five rows, a count of 5
    // returns it too, while a count of 4 draws from the other four.
    if (count >= std::ssize(types)) return types;
    std::erase(types, E_MissionType::MissionAllClear);
    return DrawFrom(types, count);
}
