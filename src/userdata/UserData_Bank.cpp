/*
 * Keeps two capped balances, the piggy bank and the ad bank, and saves after each change. The ad
 * bank also empties when the date changes; no timer does this, as reading or setting the amount
 * checks the date first.
 */
#include "userdata/UserData_Bank.h"

#include "data/TableManager.h"
#include "userdata/Counting.h"
#include "userdata/GameCalls.h"

void UserData_Bank::AddPiggyBankSaveAmount(int amount) {
    // The sum is cut off at the configured maximum: with a limit of 100, adding 10 to 95 gives
    // 100.
    _data.PiggyBank.SaveAmount =
        std::min(AddCounts(_data.PiggyBank.SaveAmount, amount), TableManager::Config_Setting->PiggyBankMaxGem);
    SaveAndRefresh(E_ReddotType::PiggyBank);
}

void UserData_Bank::OnPiggyBankPurchased() {
    _data.PiggyBank.SaveAmount = 0;
    SaveAndRefresh(E_ReddotType::PiggyBank);
}

bool UserData_Bank::TryResetADBankOnMidnight() {
    const DateTime today = GameCalls::Now().Date();
    if (today == _data.ADBankLastDate.Date()) return false;
    // The date comes first: the badge's rule asks for the amount, and so comes back here.
    _data.ADBankLastDate = today;
    _data.ADBank.SaveAmount = 0;
    SaveAndRefresh(E_ReddotType::ADBank);
    return true;
}

// Reading can itself reset, save and refresh the badge when the day has changed.
int UserData_Bank::GetADBankSaveAmount() {
    TryResetADBankOnMidnight();
    return _data.ADBank.SaveAmount;
}

void UserData_Bank::AddADBankSaveAmount(int amount) {
    // Yesterday's amount is dropped before the sum, so adding 5 on a new day to an old 40 gives 5.
    SetADBankSaveAmount(AddCounts(GetADBankSaveAmount(), amount));
}

void UserData_Bank::SetADBankSaveAmount(int amount) {
    const bool isNewDay = TryResetADBankOnMidnight();
    _data.ADBank.SaveAmount = std::min(amount, TableManager::Config_Setting->AdBankMaxReward);
    Save();
    if (!isNewDay) GameCalls::RefreshBadge(E_ReddotType::ADBank);
}

void UserData_Bank::OnADBankReceived() {
    // The date stays as it is, so later gains on the same day build up again from 0.
    _data.ADBank.SaveAmount = 0;
    SaveAndRefresh(E_ReddotType::ADBank);
}
