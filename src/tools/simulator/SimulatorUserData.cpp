/*
 * Keeps the levels and boosts in vectors that are searched from the front. A setter changes the
 * first match or appends a new entry, so keys written only through the setters stay unique and
 * keep the order in which they came.
 */
#include "tools/simulator/SimulatorUserData.h"

#include <algorithm>

int SimulatorUserData::GetLevel(int group) const {
    const auto entry = std::ranges::find(UpgradeLevels, group, &UpgradeLevel::Group);
    // A group without an entry has level 0.
    return entry == UpgradeLevels.end() ? 0 : entry->Level;
}

void SimulatorUserData::SetLevel(int group, int level) {
    const auto entry = std::ranges::find(UpgradeLevels, group, &UpgradeLevel::Group);
    (entry == UpgradeLevels.end() ? UpgradeLevels.emplace_back() : *entry) = {group, level};
}

bool SimulatorUserData::GetIsAutoBoostOn(int index) const {
    const auto entry = std::ranges::find(AutoBoosts, index, &AutoBoost::Index);
    // A boost that was never set counts as off.
    return entry != AutoBoosts.end() && entry->IsOn;
}

void SimulatorUserData::OnOffAutoBoost(int index, bool isOn) {
    const auto entry = std::ranges::find(AutoBoosts, index, &AutoBoost::Index);
    (entry == AutoBoosts.end() ? AutoBoosts.emplace_back() : *entry) = {index, isOn};
}

std::vector<int> SimulatorUserData::GetActiveAutoBoosts() const {
    std::vector<int> indexes;
    for (const AutoBoost& boost : AutoBoosts) {
        if (boost.IsOn) indexes.push_back(boost.Index);
    }
    return indexes;
}
