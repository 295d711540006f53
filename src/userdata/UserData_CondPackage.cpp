/*
 * Keeps a saved record per offer, with a counter and the time of the last opening, and works the
 * rest out on demand. An offer runs while GetUserLeftTime is above 0, and opening, counting and
 * listing all depend on that answer. Wins and losses raise the counter, GetStartEnablePackages
 * holds it against the table's condition, and OpenCondPackage stamps the time and starts the
 * counter afresh.
 */
#include "userdata/UserData_CondPackage.h"

#include "app/ManagerRoot.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"
#include "userdata/Counting.h"
#include "userdata/GameCalls.h"

double UserData_CondPackage::GetUserLeftTime(int offerIndex) const {
    const UD_CondPackage* state = _data.PackageStatus.TryGet(offerIndex);
    const Table_CondPackage_Data* offer = TableManager::CondPackage->Find(offerIndex);
    // AddUserCondValue can create a record before the offer was ever opened, so finding one is not
    // enough: OpenTime is tested too.
    if (!state || !offer || state->OpenTime == DateTime::MinValue()) return 0;

    // Its days come round every month, and each time it has to be opened anew.
    const DateTime now = GameCalls::Now();
    // The year counts as well, or an offer opened last May would pass for this May's.
    const bool isOfThisMonth = state->OpenTime.Year() == now.Year() && state->OpenTime.Month() == now.Month();
    if (offer->Condition == E_CondPackage::MonthDate && !isOfThisMonth) return 0;
    return TableUtil::CondData_GetLeftTime(offer, state->OpenTime);
}

std::vector<int> UserData_CondPackage::GetRunningPackages() const {
    std::vector<int> running;
    for (const auto& [offerIndex, state] : _data.PackageStatus) {
        if (IsCondPackageRunning(offerIndex)) running.push_back(offerIndex);
    }
    return running;
}

std::vector<const Table_CondPackage_Data*> UserData_CondPackage::GetStartEnablePackages() const {
    if (ManagerRoot::IsBetaBuild()) return {};
    return RowsWhere(TableManager::CondPackage, [this](const Table_CondPackage_Data& offer) {
        const UD_CondPackage* state = _data.PackageStatus.TryGet(offer.Index);
        return !IsCondPackageRunning(offer.Index) &&
               TableUtil::CondData_IsStartPossible(&offer, state ? state->UserCondValue : 0);
    });
}

void UserData_CondPackage::OpenCondPackage(const Table_CondPackage_Data* offer) {
    if (!offer || IsCondPackageRunning(offer->Index)) return;
    // The count goes back to 0 together with the new time, so the next round has to be earned
    // again.
    _data.PackageStatus[offer->Index] = {GameCalls::Now(), 0};
    Save();
}

void UserData_CondPackage::UpdateCondition_LevelFail(int theme) {
    AddUserCondValue(FirstRow(TableManager::CondPackage, [theme](const Table_CondPackage_Data& offer) {
        return offer.Condition == E_CondPackage::LevelFail && offer.Value1 == theme;
    }));
}

void UserData_CondPackage::UpdateCondition_LevelClear() {
    AddUserCondValue(FirstRow(TableManager::CondPackage, [](const Table_CondPackage_Data& offer) {
        return offer.Condition == E_CondPackage::LevelClear;
    }));
}

void UserData_CondPackage::AddUserCondValue(const Table_CondPackage_Data* offer) {
    // Nothing is counted during a run, so the round after it starts from the 0 that
    // OpenCondPackage left.
    if (!offer || IsCondPackageRunning(offer->Index)) return;
    Increase(_data.PackageStatus[offer->Index].UserCondValue);
    Save();
}
