#pragma once

#include <string>

#include "data/tables/TableEnums.h"

// One reward: an amount of an item, or a whole package group.
struct RewardInfo {
    E_RewardType Type = E_RewardType::None;
    int ItemIndex = 0;       // An item, or a package group.
    int ItemValue = 0;       // A package grants its rows' own amounts whatever this says.
    std::string CustomIcon;  // The sprite that stands for a package.

    RewardInfo() = default;
    RewardInfo(int itemIndex, int amount);

    // Under the kind's first counted item that is neither paid nor timed; item 0 if it has none.
    RewardInfo(E_Item kind, int amount);

    RewardInfo(int packageGroup, std::string customIcon, int amount);

    bool operator==(const RewardInfo&) const = default;
};
