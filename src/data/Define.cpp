#include "data/Define.h"

#include <cstdlib>

namespace VAZ {

namespace {

std::string Setting(const std::string& name, const char* fallback) {
    const char* value = std::getenv(("PAIRFAIT_" + name).c_str());
    return value ? value : fallback;
}

std::string WebPage(const char* path) {
    return Setting("WEBSITE", "https://pairfait.example") + path;
}

}  // namespace

const std::string Define::GOOGLE_WEB_CLIENT_ID = Setting("GOOGLE_WEB_CLIENT_ID", "sign-in.pairfait.example");
const std::string Define::CLOUD_APP_ID = Setting("CLOUD_APP_ID", "pairfait-local");
const std::string Define::CLOUD_STORAGE_HOST = Setting("CLOUD_STORAGE_HOST", "https://storage.pairfait.example");
const std::string Define::CLOUD_BUCKET_SUFFIX = Setting("CLOUD_BUCKET_SUFFIX", ".files");
const std::string Define::AD_UNIT_INTERSTITIAL = Setting("AD_UNIT_INTERSTITIAL", "0000000000000001");
const std::string Define::AD_UNIT_REWARD = Setting("AD_UNIT_REWARD", "0000000000000002");
const std::string Define::WEBSITE_TERMS_DEFAULT = WebPage("/terms/en");
const std::string Define::WEBSITE_TERMS_KR = WebPage("/terms/kr");
const std::string Define::WEBSITE_PRIVACY_DEFAULT = WebPage("/privacy/en");
const std::string Define::WEBSITE_PRIVACY_KR = WebPage("/privacy/kr");

std::string Define::CDN_STORAGE_URL() {
    return CLOUD_STORAGE_HOST + "/" + CLOUD_APP_ID + CLOUD_BUCKET_SUFFIX;
}

}  // namespace VAZ
