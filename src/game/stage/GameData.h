#pragma once

#include <deque>
#include <map>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/OrderedMap.h"

struct Table_Continue_Data;
struct Table_Merge_Data;
struct Table_Stage_Data;

// What the running stage looks up: its theme's units, what the player's upgrades are worth, and its continue offers.
class GameData {
public:
    // The levels of one merge type; level 0 is the spawner.
    struct UnitDataGroup {
        int ID = 0;
        OrderedMap<int, const Table_Merge_Data*> Data;
        int MaxLevel = 0;
    };

    // An upgrade's worth, split at the levels bought since the last stage, which the opening presentation adds.
    struct UpgradeVal {
        float LastValue = 0;
        float NewAddedValue = 0;
    };

    // The offers for one way of losing, continue by continue. The last ones are repeated for ever.
    class ContinueDataGroup {
    public:
        void Reset(std::vector<const Table_Continue_Data*> rows);
        void SetNextData();

        const Table_Continue_Data* Current_Free = nullptr;  // For an advertisement.
        const Table_Continue_Data* Current_Pay = nullptr;   // For gems.

    private:
        std::deque<const Table_Continue_Data*> _queue;
        int _cnt = 1;
    };

    // Changes nothing without a stage.
    void ResetData(const Table_Stage_Data* stage);
    void RefreshUpgradeData();

    // 0, `None` or null for what the theme does not have. The default type is that of its first group.
    int GetUnitTypeGroupID(E_MergeType type) const;
    int GetUnitMaxLevel(E_MergeType type) const;
    int GetUnitMaxLevel() const { return GetUnitMaxLevel(GetDefaultUnitType()); }
    E_MergeType GetDefaultUnitType() const;
    const Table_Merge_Data* GetUnitData(E_MergeType type, int level) const;
    const Table_Merge_Data* GetNextUnitData(const Table_Merge_Data* unit) const;

    float GetUpgradeValue(E_BuffType type, float defaultValue = 0) const;
    // Without the levels that have not been presented yet.
    float GetUpgradeValueOnStart(E_BuffType type, float defaultValue = 0) const;
    bool IsUpgradeAddedValueExist(E_BuffType type) const;
    bool IsUpgradeAddedValueExist(E_BuffType type, float& addedValue) const;

    ContinueDataGroup EndContinueData;
    ContinueDataGroup FailContinueData;

private:
    void LoadUnitGroups();
    const UnitDataGroup* FindGroup(E_MergeType type) const;
    UpgradeVal GetUpgrade(E_BuffType type, float defaultValue) const;

    int _currentThemeIndex = -1;
    OrderedMap<E_MergeType, UnitDataGroup> _mergeDataGroups;
    std::map<E_BuffType, UpgradeVal> _upgradeValues;
};
