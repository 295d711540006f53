#pragma once

#include "data/tables/TableEnums.h"
#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_Shop.h"

// What the player has had from the shop, however it was paid for, and the limits that follow. A `shopId` is a Shop row.
class UserData_Shop : public UserDataBase<UserJson_Shop> {
public:
    void UpdatePurchaseHistory(int shopId, int count);
    bool HassPurshaseHistory(int shopId) const;
    void UpdatePackageHistory(int itemId);
    bool HasPackageHistory(int itemId) const;

    // Counts a grant of a limited row.
    void UpdateLimitedShop(int shopId, int count);
    // Whether the row may be had again.
    bool CheckPurchaseCount(int shopId, int limit, E_Limited_Type type) const;
    // For a daily or monthly row, the grants of the present day or month only.
    int GetLimitedHistoryCount(int shopId) const;
    // Forgets the daily records of other days.
    void ResetLimitedShop();

    // `yearMonth` is "yyyy/MM".
    void UpdateStepPackageHistory(int stepGroup, const std::string& yearMonth);
    int GetStepPackageHistory(int stepGroup, const std::string& yearMonth) const;
};
