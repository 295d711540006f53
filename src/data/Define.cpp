/*
 * Binds the service names to fields of the current Settings by reference, so that a later change
 * to a field shows through them, and joins the storage address afresh at each call.
 */
#include "data/Define.h"

#include "app/Settings.h"

namespace VAZ {

const std::string& Define::GOOGLE_WEB_CLIENT_ID = Settings::Current.webClientId;
const std::string& Define::CLOUD_APP_ID = Settings::Current.cloudAppId;
const std::string& Define::CLOUD_STORAGE_HOST = Settings::Current.cloudStorageHost;
const std::string& Define::CLOUD_BUCKET_SUFFIX = Settings::Current.cloudBucketSuffix;
const std::string& Define::AD_UNIT_INTERSTITIAL = Settings::Current.adUnitInterstitial;
const std::string& Define::AD_UNIT_REWARD = Settings::Current.adUnitReward;
const std::string& Define::WEBSITE_TERMS_DEFAULT = Settings::Current.termsUrl;
const std::string& Define::WEBSITE_TERMS_KR = Settings::Current.termsUrlKorean;
const std::string& Define::WEBSITE_PRIVACY_DEFAULT = Settings::Current.privacyUrl;
const std::string& Define::WEBSITE_PRIVACY_KR = Settings::Current.privacyUrlKorean;

// The suffix follows the app id directly, so it must bring any separator it needs.
std::string Define::CDN_STORAGE_URL() {
    return CLOUD_STORAGE_HOST + "/" + CLOUD_APP_ID + CLOUD_BUCKET_SUFFIX;
}

}  // namespace VAZ
