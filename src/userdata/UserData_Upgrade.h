#pragma once

#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_Upgrade.h"

// The level bought of each upgrade group, by theme. Until the game is closed it also remembers which of those levels
// are new, so that the next stage can present them.
class UserData_Upgrade : public UserDataBase<UserJson_Upgrade> {
public:
    void UpdateUpgrade(int theme, int group, int addedLevels);
    int GetUpgradeLv(int theme, int group);
    int GetUpgradeAddedLv(int theme, int group) const;
    // The theme's new levels have been presented.
    void OnUpgradeAddApplied(int theme);
    void RemoveThemeUpgrade(int theme);

private:
    UD_Upgrade& EntryOf(int theme);

    OrderedMap<int, OrderedMap<int, int>> _addedLevels;  // Theme -> group -> levels.
};
