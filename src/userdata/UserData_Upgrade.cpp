/*
 * Keeps two counts for each theme and group: the stored level in _data, and the gain not yet
 * presented in _addedLevels, which is never saved. A purchase raises both and then saves. Reading
 * a level goes through EntryOf, so it can create an empty theme entry.
 */
#include "userdata/UserData_Upgrade.h"

#include "userdata/Counting.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Mission.h"

void UserData_Upgrade::UpdateUpgrade(int theme, int group, int addedLevels) {
    Increase(EntryOf(theme).Levels[group], addedLevels);
    Increase(_addedLevels[theme][group], addedLevels);
    UserDataManager::Inst->Mission->SaveMission(E_MissionType::ThemeUpgrade, 1);
    Save();
}

int UserData_Upgrade::GetUpgradeLv(int theme, int group) {
    // Callers use a level as a position, and look one beyond it.
    return std::clamp(CountOf(EntryOf(theme).Levels, group), 0, INT_MAX - 1);
}

int UserData_Upgrade::GetUpgradeAddedLv(int theme, int group) const {
    const auto* added = _addedLevels.TryGet(theme);
    return added ? CountOf(*added, group) : 0;
}

void UserData_Upgrade::OnUpgradeAddApplied(int theme) {
    _addedLevels.erase(theme);
}

void UserData_Upgrade::RemoveThemeUpgrade(int theme) {
    if (_data.Upgrade.erase(theme) > 0) Save();
}

UD_Upgrade& UserData_Upgrade::EntryOf(int theme) {
    // emplace leaves an existing entry alone, so the empty levels serve only a theme's first use.
    return _data.Upgrade.emplace(theme, {theme, {}}).first->second;
}
