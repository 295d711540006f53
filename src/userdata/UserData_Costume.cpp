/*
 * Stores the owned costumes as a list and the chosen ones as a map from customer to costume. A
 * customer missing from that map has chosen nothing yet, and the questions about what is worn
 * branch on this. Default costumes are recognised by their table row, not by the owned list.
 */
#include "userdata/UserData_Costume.h"

#include <algorithm>

#include "data/TableManager.h"

namespace {

bool IsDefault(int costume) {
    const Table_Costume_Data* row = TableManager::Costume->Find(costume);
    return row && row->IsDefault;
}

}  // namespace

bool UserData_Costume::IsPurchasedCostume(int costume) const {
    return std::ranges::count(_data.Costume, costume) > 0;
}

void UserData_Costume::PurchaseCostume(int costume) {
    // Buying a costume twice leaves one entry.
    if (!IsPurchasedCostume(costume)) _data.Costume.push_back(costume);
    Save();
}

std::vector<int> UserData_Costume::GetCostmes(int customer) const {
    std::vector<int> owned;
    // Walking the table instead of the owned list gives table order and leaves out owned numbers
    // that have no row.
    for (const Table_Costume_Data& row : TableManager::Costume->Rows()) {
        if (row.Customer == customer && IsPurchasedCostume(row.Index)) owned.push_back(row.Index);
    }
    return owned;
}

int UserData_Costume::GetCostumeEquiped(int customer) const {
    const int* costume = _data.EquipedCostume.TryGet(customer);
    return costume ? *costume : -1;
}

bool UserData_Costume::IsEquipedCostume(int customer, int costume) const {
    if (DefaultCostume(customer)) return !IsPurchasedCostume(costume) && IsDefault(costume);
    return IsEquipedCostumeItem(customer, costume);
}

bool UserData_Costume::IsEquipedCostumeItem(int customer, int costume) const {
    // The first test matters for a `costume` of -1, which would otherwise equal the answer for a
    // customer without a choice.
    return !DefaultCostume(customer) && GetCostumeEquiped(customer) == costume;
}

bool UserData_Costume::DefaultCostume(int customer) const {
    return !_data.EquipedCostume.contains(customer);
}

bool UserData_Costume::EquipedCostume(int customer, int costume) {
    if (!IsPurchasedCostume(costume) && !IsDefault(costume)) return false;
    // A default costume put on by hand is stored like any other, so DefaultCostume is false for
    // this customer from then on.
    _data.EquipedCostume[customer] = costume;
    Save();
    return true;
}

std::string UserData_Costume::GetCostumePath(int customer) const {
    const Table_Costume_Data* row = TableManager::Costume->Find(GetCostumeEquiped(customer));
    return row ? row->Prefab : "";
}
