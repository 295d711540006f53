// Vaz_AD: the banner, the advertisement at the app's opening and the timed interstitial. The game starts none of them.

#include "services/Vaz_AD.h"

void Vaz_AD::StartInterstitialRepeat() {
    InterstitialRepeatRoutine.Renew();
    RepeatInterstitial().Start(InterstitialRepeatRoutine.GetLife());
}

// The wait comes first, so the first interstitial appears one full InterstitialCoolTime after the
// start. The loop has no end of its own and runs until the life it was started with is over.
Routine Vaz_AD::RepeatInterstitial() {
    for (;;) {
        co_await Seconds(InterstitialCoolTime);
        ShowInterstitial(nullptr);
    }
}

void Vaz_AD::ShowBanner(Action onSuccess, Action onFail) {
    // A banner already on screen counts as success, and callbacks still waiting are left alone.
    if (Playing_Banner) return Invoke(onSuccess);
    // Fails at once if banners are off or none is loaded; it neither waits nor starts a load.
    if (!IsBanner || !Mediation().IsReady(AdFormat::Banner)) return Invoke(onFail);
    _bannerSuccessCB = std::move(onSuccess);
    _bannerFailCB = std::move(onFail);
    Mediation().Show(AdFormat::Banner);
}

void Vaz_AD::OnBannerEvent(AdEvent event) {
    if (event == AdEvent::Hidden) Playing_Banner = false;
    // Only these two events settle a request. Any other leaves the callbacks waiting.
    if (event != AdEvent::Displayed && event != AdEvent::DisplayFailed) return;
    Playing_Banner = event == AdEvent::Displayed;
    // Both are taken out before either is called, so a callback can ask for a banner again and
    // keep its new callbacks.
    const Action onSuccess = std::exchange(_bannerSuccessCB, nullptr);
    const Action onFail = std::exchange(_bannerFailCB, nullptr);
    Invoke(Playing_Banner ? onSuccess : onFail);
}

void Vaz_AD::ShowAppOpen() {
    if (!IsAppOpen) return;
    Playing_AppOpen.Renew();
    PlayAppOpen().Start(Playing_AppOpen.GetLife());
}

Routine Vaz_AD::PlayAppOpen() {
    if (!Mediation().IsReady(AdFormat::AppOpen)) co_await WaitForLoad(AdFormat::AppOpen, IsLoading_AppOpen);
    // The wait may end with nothing loaded. The opening then goes on without an advertisement, and
    // nobody is told.
    if (Mediation().IsReady(AdFormat::AppOpen)) Mediation().Show(AdFormat::AppOpen);
}
