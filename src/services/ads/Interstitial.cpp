// Vaz_AD: advertisements between stages.

#include "services/Vaz_AD.h"

// The new callbacks replace those of an earlier show that hasn't answered yet. A skipped
// advertisement counts as a success, and `onSuccess` then runs before this returns.
void Vaz_AD::ShowInterstitial(Action onSuccess, Action onFail) {
    Playing_Interstitial.Renew();
    _interstitialSuccessCB = std::move(onSuccess);
    _interstitialFailCB = std::move(onFail);

    if (IsSkipInterstitial()) return OnSuccess_Interstitial();
    PlayInterstitial().Start(Playing_Interstitial.GetLife());
}

Routine Vaz_AD::PlayInterstitial() {
    if (IsTestAD()) {
        co_await ShowTestAD([this] { OnSuccess_Interstitial(); }, [this] { OnFail_Interstitial(); }, false);
    } else if (Mediation().IsReady(AdFormat::Interstitial)) {
        Mediation().Show(AdFormat::Interstitial);
    } else {
        // With nothing loaded it fails at once instead of keeping the player waiting between
        // stages, and loads one for the next time.
        OnFail_Interstitial();
        co_return Load(AdFormat::Interstitial);
    }
    // The outcome of Show arrives through OnInterstitialEvent. This routine only goes on to load
    // the next advertisement.
    co_await NextFrame();
    co_await Seconds(NEXT_LOAD_DELAY);
    Load(AdFormat::Interstitial);
}

void Vaz_AD::OnInterstitialEvent(AdEvent event) {
    // Success means that the advertisement appeared, not that it was watched to the end.
    if (event == AdEvent::Displayed) OnSuccess_Interstitial();
    if (event == AdEvent::DisplayFailed) OnFail_Interstitial();
    if (event == AdEvent::Loaded) _retryAttempt_Interstitial = 0;
    if (event == AdEvent::LoadFailed) Retry(AdFormat::Interstitial, _retryAttempt_Interstitial);
}

void Vaz_AD::OnSuccess_Interstitial() {
    // The other callback is dropped and this one taken out before it is called. Each show thus
    // answers at most once, and a callback may start another show without losing the new
    // callbacks.
    _interstitialFailCB = nullptr;
    Invoke(std::exchange(_interstitialSuccessCB, nullptr));
    OnAdWatchSuccess();
}

void Vaz_AD::OnFail_Interstitial() {
    _interstitialSuccessCB = nullptr;
    Invoke(std::exchange(_interstitialFailCB, nullptr));
}
