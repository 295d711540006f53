#pragma once

#include <vector>

// The upgrades and automatic boosts that the simulator's player is given. Of two entries with one key the first counts.
struct SimulatorUserData {
    struct UpgradeLevel {
        int Group = 0;
        int Level = 0;
    };

    struct AutoBoost {
        int Index = 0;  // Of a Boost row.
        bool IsOn = false;
    };

    std::vector<UpgradeLevel> GetUpgradeLevels() const { return UpgradeLevels; }
    int GetLevel(int group) const;
    void SetLevel(int group, int level);

    bool GetIsAutoBoostOn(int index) const;
    void OnOffAutoBoost(int index, bool isOn);
    std::vector<int> GetActiveAutoBoosts() const;

    std::vector<UpgradeLevel> UpgradeLevels;
    std::vector<AutoBoost> AutoBoosts;
};
