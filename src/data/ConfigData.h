#pragma once

// Values that are built in rather than taken from the configuration table.
struct ConfigData {
    static constexpr int VipPackageID = 8003;         // Shop row.
    static constexpr int Interstitial = 46007;        // The item that marks "no interstitials".
    static constexpr int SkipReward = 46008;          // The item that marks "skip rewarded advertisements".
    static constexpr int PackageRemoveAds1 = 8001;    // Shop row.
    static constexpr int PackageRemoveAds2 = 8002;    // Shop row.
    static constexpr int SeasonPassAddInventory = 4;  // Extra slots per refrigerator storage.
    static constexpr float TutorialCustumerDelayTime = 0.24f;
    static constexpr float TutorialWaitTime = 0.25f;
    static constexpr int MaxStage = 50;  // The last stage number that can hold a tutorial group.
    static constexpr float ChatSpeed = 0.01f;
};
