#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"

// Everything that differs between one deployment or build of the game and another. The defaults are those of a release
// that reaches no outside service. `--settings FILE` overrides any of them from a JSON object with the members' names
// as keys; a new member also needs its line in the list in Settings.cpp.
struct Settings {
    static Settings Current;

    // The defaults, overridden by the text or file. Throws std::runtime_error saying what is wrong and where.
    static Settings Parse(std::string_view json);
    static Settings Load(const std::filesystem::path& file);

    // The build.
    E_VazPlatform platform = E_VazPlatform::GOOGLE;
    std::string firstScene = "MainScene";
    bool editor = false;      // Development mode: cheats, simulated advertisements, no table download.
    bool debugBuild = false;  // Keeps cloud saves apart from the players'.
    bool cheats = false;
    bool skipTutorial = false;
    bool beta = false;
    bool testAdOnWifi = false;

    // Tools: see docs/tools.md.
    bool console = false;
    int simulatorStage = 20101;
    bool simulatorActive = true;
    float simulatorDetermineSpeed = 8;
    float simulatorMergeSpeed = 8;
    std::map<int, int> simulatorUpgrades;  // Levels, by upgrade group.
    std::vector<int> simulatorBoosts;      // Automatic Boost rows.

    // Services.
    std::string serverFolder;     // Where the on-this-machine backends keep their records. Empty: in the data folder.
    std::string networkTimeHost;  // Empty: the network is never asked for the time.
    int networkTimePort = 123;
    std::string webClientId = "sign-in.example.com";
    std::string cloudAppId = "pairfait-local";
    std::string cloudStorageHost;  // With its scheme. Empty: the server folder is the file storage.
    std::string cloudBucketSuffix = ".files";
    float tableDownloadSeconds = 30;  // What start-up gives the table download at most, record and archive together.
    std::string adUnitInterstitial = "0000000000000001";
    std::string adUnitReward = "0000000000000002";
    std::map<std::string, std::string> attributionIds;  // By event. One that is not listed gets a made-up identifier.

    // Links.
    std::string termsUrl = "https://example.com/pairfait/terms/en";
    std::string termsUrlKorean = "https://example.com/pairfait/terms/kr";
    std::string privacyUrl = "https://example.com/pairfait/privacy/en";
    std::string privacyUrlKorean = "https://example.com/pairfait/privacy/kr";
    std::string storeUrl = "https://example.com/pairfait/store";
    std::string supportEmail = "support@example.com";
};
