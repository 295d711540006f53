#pragma once

#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_Bank.h"

// The lobby's two banks, each with a cap. The piggy bank fills with wins; the ad bank fills with advertisements watched
// and is emptied when the day changes.
class UserData_Bank : public UserDataBase<UserJson_Bank> {
public:
    int GetPiggyBankSaveAmount() const { return _data.PiggyBank.SaveAmount; }
    void AddPiggyBankSaveAmount(int amount);
    void OnPiggyBankPurchased();

    // True if it emptied the ad bank for a new day. The three calls below it begin with this.
    bool TryResetADBankOnMidnight();
    int GetADBankSaveAmount();
    void AddADBankSaveAmount(int amount);
    void SetADBankSaveAmount(int amount);
    void OnADBankReceived();
};
