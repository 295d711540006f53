/*
 * Creates the parts of the player's save and runs the operations that concern them all. One list,
 * StoredParts, ties each stored part to its local and cloud names; loading, uploading and checking
 * a download walk that list. Deleting, replacing and saving go out as events instead, which a part
 * hears only once it has loaded.
 */
#include "userdata/UserDataManager.h"

#include <algorithm>

#include "app/ManagerRoot.h"
#include "data/TableUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "userdata/GameCalls.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_CondPackage.h"
#include "userdata/UserData_Costume.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Shop.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_ThemeReward.h"
#include "userdata/UserData_Time.h"
#include "userdata/UserData_Upgrade.h"

namespace {

// A value that is not a number is logged and counts as 0, so one bad row does not stop the
// calculation.
float ValueOf(const Table_Upgrade_Data& row) {
    const auto value = ParseFloat(row.Value1);
    if (!value) Log::Error("Table Upgrade: Value1 of row {} is not a number", row.Index);
    return value.value_or(0);
}

}  // namespace

UserDataManager::UserDataManager()
    : Stage(std::make_unique<UserData_Stage>()),
      Goods(std::make_unique<UserData_Goods>()),
      Account(std::make_unique<UserData_Account>()),
      Upgrade(std::make_unique<UserData_Upgrade>()),
      Shop(std::make_unique<UserData_Shop>()),
      MonthReward(std::make_unique<UserData_MonthReward>()),
      Timer(std::make_unique<UserData_Time>()),
      Mission(std::make_unique<UserData_Mission>()),
      Season(std::make_unique<UserData_Season>()),
      Costume(std::make_unique<UserData_Costume>()),
      Bank(std::make_unique<UserData_Bank>()),
      themeReward(std::make_unique<UserData_ThemeReward>()),
      CondPackage(std::make_unique<UserData_CondPackage>()) {}

// Defined here because the header only declares the part classes, and unique_ptr needs the
// complete type to delete one.
UserDataManager::~UserDataManager() = default;

// Devices and the cloud hold these names, so their spelling must stay.
std::vector<UserDataManager::PartEntry> UserDataManager::StoredParts() const {
    // Stage is not in this list, so it is neither loaded here nor uploaded. A new stored part must
    // be added to take part in either.
    return {
        {Account.get(), "UserAccount", "userDataAccount"},
        {Goods.get(), "UserGoods", "userDataGoods"},
        {Upgrade.get(), "UserUpgrade", "userDataUpgrade"},
        {Shop.get(), "Shop", "userDataShop"},
        {MonthReward.get(), "MonthReward", "userDataMonthReward"},
        {Timer.get(), "Timer", "userDataTimer"},
        {Mission.get(), "Mission", "userDataMission"},
        {Season.get(), "UserSeason", "userDataSeason"},
        {Costume.get(), "UserCostume", "userDataCostume"},
        {Bank.get(), "Bank", "userBank"},
        {themeReward.get(), "ThemeReward", "userThemeReward"},
        {CondPackage.get(), "CondPackage", "userCondPackage"},
    };
}

Task<> UserDataManager::LoadManagerAsync() {
    if (!ManagerRoot::IS_SIMULATOR) co_await LoadLocalData();
}

Task<> UserDataManager::LoadLocalData() {
    // Each part finishes loading before the next one starts, so the list's order is the load
    // order.
    for (const PartEntry& entry : StoredParts()) co_await entry.part->LoadAsync(entry.localKey);
    Log::Info("[UserDataManager] Load Local Data Complete");
}

OrderedMap<std::string, std::string> UserDataManager::GetLocalAndServerKeyPair() const {
    OrderedMap<std::string, std::string> pairs;
    for (const PartEntry& entry : StoredParts()) pairs.emplace(entry.localKey, entry.cloudField);
    return pairs;
}

UserDataTexts UserDataManager::GetCloudSaveData() const {
    UserDataTexts document;
    for (const PartEntry& entry : StoredParts()) document.emplace(entry.cloudField, entry.part->GetSaveData());
    return document;
}

// The texts are looked up by preference key, whereas GetCloudSaveData writes cloud field names, so
// a downloaded document must be rekeyed first; GetLocalAndServerKeyPair gives the mapping.
bool UserDataManager::ApplyServerData(UserDataTexts serverData) {
    for (const PartEntry& entry : StoredParts()) {
        // Every text is checked before any part changes, since the delete below removes the stored
        // copies and could not be undone halfway.
        const std::string problem = entry.part->FindProblem(serverData[entry.localKey]);
        if (problem.empty()) continue;
        Log::Warning("[UserDataManager] The downloaded \"{}\" is unreadable: {}", entry.cloudField, problem);
        return false;
    }
    // The order matters: the delete clears the old texts, the parse fills the records in memory,
    // the save stores them, and only then does the lobby reload and see the new data.
    DeleteLocalData();
    ParseAllEvent.Raise(serverData);
    SaveAllEvent.Raise();
    GameCalls::ReloadLobby();
    return true;
}

void UserDataManager::DeleteLocalData() {
    DeleteAllEvent.Raise();
}

// Suppose the base is 1 and levels 1 to 3 are worth 2, 3 and 5. At level 3 with one level not yet
// presented, the previous value is 3 and the added value 2.
bool UserDataManager::TryGetUpgradeValue(int theme, E_BuffType type, float& previousValue, float& addedValue) {
    auto levels = TableUtil::GetThemeUpgradeDatas(type, theme);
    float base = 0;
    if (const auto row = std::ranges::find(levels, 0, &Table_Upgrade_Data::Sort); row != levels.end()) {
        base = ValueOf(**row);
        // With the base row gone, level n sits at index n - 1, provided the table lists the levels
        // in order.
        levels.erase(row);
    }
    previousValue = base;
    addedValue = 0;
    if (levels.empty()) return false;

    const auto valueAt = [&](int64_t level) {
        // A level past the last row uses the last row, so level 7 of three reads the third; 0 or
        // less gives the base.
        return level > 0 ? ValueOf(*levels[std::min<int64_t>(level, std::ssize(levels)) - 1]) : base;
    };
    const int group = levels.front()->Group;
    const int64_t level = Upgrade->GetUpgradeLv(theme, group);
    const float current = valueAt(level);
    // If the current value is below the base, the outputs stay at the base and 0, and the result
    // is still true.
    if (current >= base) {
        previousValue = valueAt(level - Upgrade->GetUpgradeAddedLv(theme, group));
        addedValue = current - previousValue;
    }
    return true;
}
