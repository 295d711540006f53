#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/BaseManager.h"
#include "data/tables/TableEnums.h"
#include "engine/core/Signal.h"
#include "userdata/StoredPart.h"

class UserData_Account;
class UserData_Bank;
class UserData_CondPackage;
class UserData_Costume;
class UserData_Goods;
class UserData_Mission;
class UserData_MonthReward;
class UserData_Season;
class UserData_Shop;
class UserData_Stage;
class UserData_ThemeReward;
class UserData_Time;
class UserData_Upgrade;

// Owns everything that is saved about the player. Include the header of each part that you use:
//
//     UserDataManager::Inst->Goods->AddGoods(E_Item::Coin, 100);
//
// The parts last for the whole run and save themselves. They load before the tables and the other managers exist.
class UserDataManager : public BaseManager<UserDataManager> {
public:
    using UserDataEvent = Signal<>;
    using UserDataLoadEvent = Signal<const UserDataTexts&>;

    UserDataManager();
    ~UserDataManager() override;

    // Loads nothing in a simulator run, so that nothing is ever saved either.
    Task<> LoadManagerAsync() override;
    Task<> LoadLocalData();

    // Preference key -> cloud field.
    OrderedMap<std::string, std::string> GetLocalAndServerKeyPair() const;
    // The document to upload: cloud field -> record text.
    UserDataTexts GetCloudSaveData() const;
    // Replaces everything by a downloaded copy, keyed by preference key, and reloads the lobby. If any text is
    // unreadable nothing changes and the result is false.
    bool ApplyServerData(UserDataTexts serverData);
    void DeleteLocalData();

    // An upgrade's value before the levels that no stage has presented yet, and what those add. False when the theme
    // has no levels of that type; `previousValue` is then the base value.
    bool TryGetUpgradeValue(int theme, E_BuffType type, float& previousValue, float& addedValue);

    const std::unique_ptr<UserData_Stage> Stage;
    const std::unique_ptr<UserData_Goods> Goods;
    const std::unique_ptr<UserData_Account> Account;
    const std::unique_ptr<UserData_Upgrade> Upgrade;
    const std::unique_ptr<UserData_Shop> Shop;
    const std::unique_ptr<UserData_MonthReward> MonthReward;
    const std::unique_ptr<UserData_Time> Timer;
    const std::unique_ptr<UserData_Mission> Mission;
    const std::unique_ptr<UserData_Season> Season;
    const std::unique_ptr<UserData_Costume> Costume;
    const std::unique_ptr<UserData_Bank> Bank;
    const std::unique_ptr<UserData_ThemeReward> themeReward;
    const std::unique_ptr<UserData_CondPackage> CondPackage;

    // Every loaded part listens to these.
    UserDataEvent DeleteAllEvent;
    UserDataEvent SaveAllEvent;
    UserDataLoadEvent ParseAllEvent;

    struct PartEntry {
        StoredPart* part;
        const char* localKey;
        const char* cloudField;
    };

    // The parts that are stored, in load order.
    std::vector<PartEntry> StoredParts() const;
};
