#pragma once

#include "data/Enums.h"
#include "services/VazBase.h"
#include "services/backends/IAdMediation.h"

// Shows rewarded and interstitial advertisements, hiding their loading and retrying from the screens, and does the
// bookkeeping of each one watched. A new show of a kind takes the place of the one before, whose caller never hears
// back. Callbacks may be empty, and are kept: Bind them.
class Vaz_AD : public VazBase<Vaz_AD> {
public:
    static constexpr const char* NAME = "Vaz_AD";
    static constexpr float LOAD_TIMEOUT = 15;
    static constexpr float NEXT_LOAD_DELAY = 3;

    // Switched off: the game has no units for these.
    bool IsAppOpen = false;
    bool IsBanner = false;

    bool IsInitialized = false;

    void Init();

    // Whether the simulated advertisement stands in for the mediation service.
    static bool IsTestAD();
    // Whether the player owns the item that removes interstitials, and the one that gives rewards without watching.
    bool IsSkipInterstitial() const;
    bool IsSkipReward() const;

    // `shopIndex` is the row for the kind Shop, else -1. Closing the advertisement early calls neither callback, so a
    // screen must not lock while it waits.
    void ShowRewardAd(E_RewardADLog type, int shopIndex, Action onSuccess, Action onFail = nullptr);
    // Succeeds as soon as the advertisement is displayed.
    void ShowInterstitial(Action onSuccess, Action onFail = nullptr);

    // The paths that nothing starts.
    float InterstitialCoolTime = 100;
    void StartInterstitialRepeat();
    void ShowBanner(Action onSuccess, Action onFail);
    void ShowAppOpen();

private:
    static constexpr int MAX_RETRY_ATTEMPT = 10;

    static IAdMediation& Mediation();
    static bool IsOnline();

    void OnMediationInitialized();
    void OnAdEvent(AdFormat format, AdEvent event);
    void OnRewardEvent(AdEvent event);
    void OnInterstitialEvent(AdEvent event);
    void OnBannerEvent(AdEvent event);

    void Load(AdFormat format);
    Task<> Retry(AdFormat format, int& attempt);
    Routine PlayReward();
    Routine WaitForLoad(AdFormat format, bool& isLoading);
    Routine PlayInterstitial();
    Routine RepeatInterstitial();
    Routine PlayAppOpen();
    Routine ShowTestAD(Action onSuccess, Action onFail, bool isRewarded);

    void OnSuccess_Reward();
    void OnFail_Reward(E_RewardADFailType type);
    void OnSuccess_Interstitial();
    void OnFail_Interstitial();
    void OnAdWatchSuccess();
    void ReportReward(E_RewardADLog type, int shopIndex);

    int _retryAttempt_Interstitial = 0;
    int _retryAttempt_Reward = 0;

    // Each hosts the one routine of its kind, which a callback may replace from inside.
    Lifetime Playing_Interstitial;
    Lifetime Playing_Reward;
    Lifetime Playing_AppOpen;
    Lifetime InterstitialRepeatRoutine;

    bool Playing_Banner = false;
    bool IsLoading_Reward = false;
    bool IsLoading_AppOpen = false;
    // Until when the rewarded advertisement that was asked to show is expected to appear; 0 when none is.
    double _rewardDisplayDeadline = 0;

    Action _interstitialSuccessCB;
    Action _interstitialFailCB;
    Action _rewarededSuccessCB;
    Action _rewarededFailCB;
    Action _bannerSuccessCB;
    Action _bannerFailCB;

    int _shopIndex = 0;
    E_RewardADLog _rewardType = E_RewardADLog::Null;
};
