#pragma once

#include <vector>

#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_CondPackage.h"

struct Table_CondPackage_Data;

// The offers that open when something happens to the player. Each goes round: counting wins or losses (or waiting for
// its day), ready, running once its popup has opened it, and counting again when its time is up.
class UserData_CondPackage : public UserDataBase<UserJson_CondPackage> {
public:
    // Seconds; 0 or less unless it is running.
    double GetUserLeftTime(int offerIndex) const;
    bool IsCondPackageRunning(int offerIndex) const { return GetUserLeftTime(offerIndex) > 0; }
    std::vector<int> GetRunningPackages() const;
    // Those that are ready.
    std::vector<const Table_CondPackage_Data*> GetStartEnablePackages() const;
    void OpenCondPackage(const Table_CondPackage_Data* offer);

    // Each counts towards the first offer of its condition only.
    void UpdateCondition_LevelFail(int theme);
    void UpdateCondition_LevelClear();
    void AddUserCondValue(const Table_CondPackage_Data* offer);
};
