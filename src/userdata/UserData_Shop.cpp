/*
 * Counts what was had from the shop. Purchase, package and step package counts simply grow, while
 * a limited row keeps a count with the time of its last grant. That time is compared with the
 * present when the count is read, so an old count lapses without having to be deleted.
 */
#include "userdata/UserData_Shop.h"

#include "data/TableManager.h"
#include "userdata/Counting.h"
#include "userdata/GameCalls.h"

namespace {

// Whether the record dates from another day or month than the one that its limit now counts.
bool IsOfAnotherPeriod(const UD_Shop& record, E_Limited_Type type) {
    // An unreadable time counts as the present period, so the stored count stays in force.
    const auto time = DateTime::ParseExact(record.PurchaseTime);
    if (!time) return false;
    const DateTime now = GameCalls::Now();
    if (type == E_Limited_Type::Daily) return time->Date() != now.Date();
    // The year matters too, or last year's March would pass for this one.
    return type == E_Limited_Type::Month && (time->Month() != now.Month() || time->Year() != now.Year());
}

E_Limited_Type LimitOf(int shopId) {
    const Table_Shop_Data* row = TableManager::Shop->Find(shopId);
    return row ? row->LimitedType : E_Limited_Type::None;
}

}  // namespace

void UserData_Shop::UpdatePurchaseHistory(int shopId, int count) {
    Increase(_data.PurchaseHistory[shopId], count);
    Save();
}

bool UserData_Shop::HassPurshaseHistory(int shopId) const {
    return _data.PurchaseHistory.contains(shopId);
}

void UserData_Shop::UpdatePackageHistory(int itemId) {
    Increase(_data.PackageHistory[itemId]);
    Save();
}

bool UserData_Shop::HasPackageHistory(int itemId) const {
    return _data.PackageHistory.contains(itemId);
}

void UserData_Shop::UpdateLimitedShop(int shopId, int count) {
    // Read before the record is overwritten with a new time. On a daily row, 2 from today plus 1
    // makes 3, but 2 from yesterday plus 1 makes 1.
    const int total = AddCounts(GetLimitedHistoryCount(shopId), count);
    _data.PurchaseLimitedHistory[shopId] = {total, GameCalls::Now().ToString()};
    SaveAndRefresh(E_ReddotType::Shop);
}

// The period is judged by the caller's `type`, not by the table. No limit type or no record means
// yes, and an unreadable time means no. Within the period, a limit of 3 allows a count of 2 but
// not 3.
bool UserData_Shop::CheckPurchaseCount(int shopId, int limit, E_Limited_Type type) const {
    const UD_Shop* record = _data.PurchaseLimitedHistory.TryGet(shopId);
    if (type == E_Limited_Type::None || !record) return true;
    if (!DateTime::ParseExact(record->PurchaseTime)) return false;
    return IsOfAnotherPeriod(*record, type) || record->Count < limit;
}

int UserData_Shop::GetLimitedHistoryCount(int shopId) const {
    const UD_Shop* record = _data.PurchaseLimitedHistory.TryGet(shopId);
    return record && !IsOfAnotherPeriod(*record, LimitOf(shopId)) ? record->Count : 0;
}

// Monthly records stay; once their month is over, GetLimitedHistoryCount reads them as 0.
void UserData_Shop::ResetLimitedShop() {
    auto& history = _data.PurchaseLimitedHistory;
    for (auto entry = history.begin(); entry != history.end();) {
        const E_Limited_Type type = LimitOf(entry->first);
        const bool isStale = type == E_Limited_Type::Daily && IsOfAnotherPeriod(entry->second, type);
        entry = isStale ? history.erase(entry) : std::next(entry);
    }
    Save();
}

// Counts are kept per month, so a new `yearMonth` starts from 0.
void UserData_Shop::UpdateStepPackageHistory(int stepGroup, const std::string& yearMonth) {
    Increase(_data.StepPackage[yearMonth].Step[stepGroup]);
    Save();
}

int UserData_Shop::GetStepPackageHistory(int stepGroup, const std::string& yearMonth) const {
    const UD_StepPackage* month = _data.StepPackage.TryGet(yearMonth);
    return month ? CountOf(month->Step, stepGroup) : 0;
}
