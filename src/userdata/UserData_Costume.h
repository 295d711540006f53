#pragma once

#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_Costume.h"

// The costumes that the player owns and the one that each customer wears. A default costume can be worn without being
// owned.
class UserData_Costume : public UserDataBase<UserJson_Costume> {
public:
    bool IsPurchasedCostume(int costume) const;
    void PurchaseCostume(int costume);
    // The customer's owned costumes, in table order.
    std::vector<int> GetCostmes(int customer) const;

    // -1 until a costume has been chosen.
    int GetCostumeEquiped(int customer) const;
    // Until a costume has been chosen, the default one counts as worn.
    bool IsEquipedCostume(int customer, int costume) const;
    // Only a chosen costume counts.
    bool IsEquipedCostumeItem(int customer, int costume) const;
    // No costume has been chosen yet.
    bool DefaultCostume(int customer) const;
    // Puts it on. Refused unless it is owned or a default costume.
    bool EquipedCostume(int customer, int costume);
    // The skin of the chosen costume, or empty.
    std::string GetCostumePath(int customer) const;
};
