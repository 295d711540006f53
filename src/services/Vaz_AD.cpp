// Vaz_AD: set-up, loading and what all kinds share. The kinds themselves are in ads/.

#include "services/Vaz_AD.h"

#include "app/ManagerRoot.h"
#include "app/Util.h"
#include "data/ConfigData.h"
#include "data/Define.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "services/backends/Backends.h"
#include "tools/UIPopup_TempAD.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/MainScene.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_Shop.h"

namespace {

std::string UnitId(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return VAZ::Define::AD_UNIT_INTERSTITIAL;
        case AdFormat::Rewarded:
            return VAZ::Define::AD_UNIT_REWARD;
        case AdFormat::Banner:
            return VAZ::Define::AD_UNIT_BANNER;
        case AdFormat::AppOpen:
            return VAZ::Define::AD_UNIT_APPOPEN;
    }
    return {};
}

}  // namespace

// Test mode leaves the mediation service alone and is ready at once. Otherwise IsInitialized stays
// false until the service has reported back and the first loads have been requested.
void Vaz_AD::Init() {
    if (IsTestAD()) {
        IsInitialized = true;
        return;
    }
    // Subscribing comes before Start, so that a report made during Start is not missed.
    Mediation().Initialized.Subscribe(this, [this] { OnMediationInitialized(); });
    Mediation().Start();
}

void Vaz_AD::OnMediationInitialized() {
    // The handler must be in place before the first Load, whose result arrives through it.
    Mediation().Event.Subscribe(this, [this](AdFormat format, AdEvent event) { OnAdEvent(format, event); });
    Load(AdFormat::Interstitial);
    if (IsOnline()) Load(AdFormat::Rewarded);
    if (IsBanner) Load(AdFormat::Banner);
    if (IsAppOpen) Load(AdFormat::AppOpen);
    IsInitialized = true;
}

void Vaz_AD::OnAdEvent(AdFormat format, AdEvent event) {
    Util::Log(fmt::format("[AD] {} {}", format, event));
    switch (format) {
        case AdFormat::Interstitial:
            return OnInterstitialEvent(event);
        case AdFormat::Rewarded:
            return OnRewardEvent(event);
        case AdFormat::Banner:
            return OnBannerEvent(event);
        case AdFormat::AppOpen:
            // Either result ends the load; a WaitForLoad that was given this flag stops waiting on
            // it.
            if (event == AdEvent::Loaded || event == AdEvent::LoadFailed) IsLoading_AppOpen = false;
    }
}

IAdMediation& Vaz_AD::Mediation() {
    return *Backends::Inst->Ads;
}

bool Vaz_AD::IsOnline() {
    return Platform::Get().GetDevice().GetReachability() != Reachability::None;
}

// The editor always simulates. A build does so only with BUILD_TEST_AD_ON_WIFI set and
// reachability other than mobile data, so having no connection counts as well.
bool Vaz_AD::IsTestAD() {
    return EditorUtil::IsEditor() || (ManagerRoot::BUILD_TEST_AD_ON_WIFI &&
                                      Platform::Get().GetDevice().GetReachability() != Reachability::MobileData);
}

bool Vaz_AD::IsSkipInterstitial() const {
    const bool isOwned = UserDataManager::Inst->Shop->HasPackageHistory(ConfigData::Interstitial);
    Util::Log(Format("[광고] 전면광고 called. Result: {0}", isOwned));
    return isOwned;
}

bool Vaz_AD::IsSkipReward() const {
    const bool isOwned = UserDataManager::Inst->Shop->HasPackageHistory(ConfigData::SkipReward);
    Util::Log(Format("[광고] 리워드 광고 called. Result: {0}", isOwned));
    return isOwned;
}

// Flags go up before the request, so that an answer given at once can still clear them.
void Vaz_AD::Load(AdFormat format) {
    if (format == AdFormat::Rewarded) IsLoading_Reward = true;
    if (format == AdFormat::AppOpen) IsLoading_AppOpen = true;
    Mediation().Load(format, UnitId(format));
}

// The count is raised before the shift, so from 0 the waits are 2, 4, 8, 16, 32 and 64 seconds,
// then 64 each time. It is the caller's own counter, and a call that finds it at MAX_RETRY_ATTEMPT
// loads nothing.
Task<> Vaz_AD::Retry(AdFormat format, int& attempt) {
    constexpr int MOST_DOUBLINGS = 6;
    if (attempt >= MAX_RETRY_ATTEMPT) co_return;
    co_await Seconds(static_cast<float>(1 << std::min(++attempt, MOST_DOUBLINGS)));
    Load(format);
}

// Pass the flag that Load raises for this format: one that is still false ends the loop at once.
// The flag is false afterwards whether the load ended or timed out, so it cannot tell the caller
// which happened.
Routine Vaz_AD::WaitForLoad(AdFormat format, bool& isLoading) {
    Load(format);
    for (float waited = 0; isLoading && waited <= LOAD_TIMEOUT; waited += Time::Delta()) co_await NextFrame();
    isLoading = false;
}

Routine Vaz_AD::ShowTestAD(Action onSuccess, Action onFail, bool isRewarded) {
    if (!isRewarded && EditorUtil::IsEditor()) co_return Invoke(onSuccess);

    // The result is the screen's to deliver: this routine may be replaced while the screen is up.
    const auto onResult = Bind(this, [onSuccess, onFail](bool isWatched) {
        // Time was stopped when the screen opened, and it must run again before the callback does.
        Time::SetScale(1);
        Invoke(isWatched ? onSuccess : onFail);
    });
    const Handle<UIPopup_TempAD> screen = co_await UIManager::Inst->ShowStaticUI<UIPopup_TempAD>(
        "UI_Popup_Common_TempAD", E_UIDir::Test, E_UILayer::UI_Overlay, {}, nullptr, [=](UIPopup_TempAD* opened) {
            Time::SetScale(0);
            opened->Set(onResult, isRewarded);
        });
    // Without a screen nobody can deliver onResult, so the failure is reported here.
    if (!screen) co_return Invoke(onFail);
    // Keeps the routine running while the screen is up; a screen that is gone altogether ends the
    // wait too.
    co_await Until([screen] { return !screen || !screen->IsOpened(); });
}

void Vaz_AD::OnAdWatchSuccess() {
    UserDataManager::Inst->Bank->AddADBankSaveAmount(1);
    MainScene::OnAdWatchSuccess();
}
