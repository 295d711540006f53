#pragma once

#include <string>

namespace VAZ {

// Where the outside services are and what the game is called there. What differs between deployments comes from
// the Settings.
struct Define {
    static const std::string& GOOGLE_WEB_CLIENT_ID;
    static const std::string& CLOUD_APP_ID;
    static const std::string& CLOUD_STORAGE_HOST;  // With its scheme.
    static const std::string& CLOUD_BUCKET_SUFFIX;
    static const std::string& AD_UNIT_INTERSTITIAL;
    static const std::string& AD_UNIT_REWARD;
    static constexpr const char* AD_UNIT_BANNER = "";
    static constexpr const char* AD_UNIT_APPOPEN = "";

    // Under the cache folder.
    static constexpr const char* LOCAL_TABLE_INFO_DIR = "Table_Info";
    static constexpr const char* LOCAL_TABLE_DATA_DIR = "Table";
    static constexpr const char* LOCAL_TABLE_INFOFILE = "table_info.json";

    // On the file storage; {0} is the app's version.
    static constexpr const char* CDN_TABLE_DIR_DEV = "Table";
    static constexpr const char* TABLE_INFOFILE_FORMAT = "table_{0}_info.json";
    static constexpr const char* TABLE_DATAFILE_FORMAT_DEV = "table_{0}_data.zip";

    static const std::string& WEBSITE_TERMS_DEFAULT;
    static const std::string& WEBSITE_TERMS_KR;
    static const std::string& WEBSITE_PRIVACY_DEFAULT;
    static const std::string& WEBSITE_PRIVACY_KR;

    // The project's bucket on the file storage, without a trailing separator.
    static std::string CDN_STORAGE_URL();
};

}  // namespace VAZ
