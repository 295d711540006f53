#pragma once

// The rows that the code names, and the keys under which it keeps small things in the preferences.
struct DefineUtil {
    static constexpr int DEFAULT_THEME = 200;
    static constexpr int DEFAULT_STAGE = 20001;
    static constexpr int SHOPID_COOKTIME_GEM = 8701;
    static constexpr int SHOPID_COOKTIME_AD = 8702;
    static constexpr int ITEMID_SEASONPASSITEM = 46000;
    static constexpr int ITEMID_MONTHLYITEM = 46001;
    static constexpr int ITEMID_GEMDISCOUNT = 44004;
    static constexpr int COOKTIME_AD_ADDAMOUNT = 1800;            // Seconds of cooking that one advertisement skips.
    static constexpr const char* COMMON_BURN_RESOURCE = "10111";  // The sprite of every burnt dish.

    // Players' devices hold these keys, so their spelling must stay.
    static constexpr const char* PLAYERPREFS_MUTEBGM = "MuteBGM";
    static constexpr const char* PLAYERPREFS_MUTESFX = "MuteSFX";
    static constexpr const char* PLAYERPREFS_LOW_FPS = "LowFPS";
    static constexpr const char* PLAYERPREFS_Language = "UserLangauge";
    static constexpr const char* PLAYERPREFS_EDITOR_LOGIN = "EditorAuth_LogIn";
    static constexpr const char* PLAYERPREFS_EDITOR_UID = "EditorAuth_UID";

    // The day on which a screen was last opened. The two package popups share a key, so either clears both badges.
    static constexpr const char* PLAYERPREFS_LASTDAY_ATTENDANCE = "LastDay_Attendance";
    static constexpr const char* PLAYERPREFS_LASTDAY_DAILYMISSION = "LastDay_DailyMission";
    static constexpr const char* PLAYERPREFS_LASTDAY_ROULETTE = "LastDay_Roulette";
    static constexpr const char* PLAYERPREFS_LASTDAY_Shop = "LastDay_Shop";
    static constexpr const char* PLAYERPREFS_LASTDAY_Package = "LastDay_Package";
    static constexpr const char* PLAYERPREFS_LASTDAY_StepPackage = PLAYERPREFS_LASTDAY_Package;

    // What the lobby has already shown.
    static constexpr const char* PLAYERPREFS_LASTOPEN_LOBBY_BG = "LastOpen_LobbyBG";
    static constexpr const char* PLAYERPREFS_LASTOPEN_REWARDAD = "LastOpen_RewardAdLevel";
    static constexpr const char* PLAYERPREFS_NEWOPEN_CONDPACKAGE = "NewOpen_CondPackage_{0}";
    static constexpr const char* PLAYERPREFS_ISFIRSTOPEN_MONTHLYPASS = "IsFirstOpen_MonthlyPass";
    static constexpr const char* PLAYERPREFS_ISFIRSTOPEN_THEMEPASS = "IsFirstOpen_ThemePass";
    static constexpr const char* PLAYERPREFS_ISFIRSTOPEN_DAILYBONUS = "IsFirstOpen_DailyBonus";
    static constexpr const char* PLAYERPREFS_LOBBY_AD_WATCH_COUNT = "LobbyADWatchCount";
    static constexpr const char* PLAYERPREFS_LOBBY_VIP_COUNT = "LobbyVIPCount";
    static constexpr const char* PLAYERPREFS_LAST_GAMESTART_TIME = "LastGameStartTime";

    // Running totals that analytics events report.
    static constexpr const char* AD_INTERSTITIAL = "AD_INTERSTITIAL";
    static constexpr const char* AD_REWARD = "AD_REWARD";
    static constexpr const char* USE_GEM = "USE_GEM";
    static constexpr const char* ROULETTECOUNT = "ROULETTECOUNT";
};
