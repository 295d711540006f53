#pragma once

#include <optional>
#include <vector>

#include "data/Enums.h"
#include "engine/core/OrderedMap.h"
#include "ui/lobby/reddot/ReddotMatchResult.h"

struct Table_Shop_Data;
struct Table_Upgrade_Data;

// Decides, for each kind of badge, whether something is waiting for the player. The rules read the player's data and
// the marks that screens leave in the preferences. Two of them also bring that data up to date with the day, and the
// ad bank then calls back into the registry.
class ReddotRules {
public:
    ReddotMatchResult Evaluate(E_ReddotType type);

private:
    // One theme's upgrade groups. Upgrade badges are evaluated at every change of goods, so these are found only once.
    struct UpgradeCache {
        std::optional<int> theme;
        OrderedMap<int, std::vector<const Table_Upgrade_Data*>> groups;
    };

    bool HasShopNews();
    static ReddotMatchResult CheapestUpgrade(int theme, UpgradeCache& cache);

    std::optional<std::vector<const Table_Shop_Data*>> _dailyAdProducts;
    int _lastShopResetDate = 0;
    UpgradeCache _mainUpgrades;
    UpgradeCache _seasonUpgrades;
};
