/*
 * Plays the part of an advertisement network: a load marks a format as ready, and a show uses that
 * mark up, whether or not the popup then opens. Loads are ignored until initialization has
 * succeeded. Outcomes are reported by events, raised after the simulated waits.
 */
#include "services/local/LocalAdMediation.h"

#include "engine/core/Time.h"
#include "services/local/LocalServer.h"
#include "services/local/screens/UIPopup_HouseAd.h"
#include "ui/framework/UIManager.h"

Task<> LocalAdMediation::Initialize() {
    _isInitialized = co_await LocalServer::DeviceAnswers("ads.start");
    if (_isInitialized) Initialized.Raise();
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    if (!_isInitialized) return;
    // A load that is still waiting for this format is dropped, so only the newest one reports.
    _units[format].loading.Stop();
    _units[format].loading = Fetch(format, !unitId.empty() && format != AdFormat::Banner);
}

Task<> LocalAdMediation::Fetch(AdFormat format, bool hasFill) {
    // An advertisement that was ready stays ready when a later load fails, and Loaded is then
    // raised.
    if (co_await LocalServer::Answers("ads.load") && hasFill) _units[format].isReady = true;
    Event.Raise(format, IsReady(format) ? AdEvent::Loaded : AdEvent::LoadFailed);
}

bool LocalAdMediation::IsReady(AdFormat format) const {
    const auto unit = _units.find(format);
    return unit != _units.end() && unit->second.isReady;
}

Task<> LocalAdMediation::Present(AdFormat format) {
    const bool wasReady = std::exchange(_units[format].isReady, false);
    const bool isRewarded = format == AdFormat::Rewarded;
    // The wait comes first, so another advertisement that went up in the meantime makes this one
    // fail.
    if (!co_await LocalServer::DeviceAnswers("ads.show") || !wasReady || _isShowing) {
        co_return Event.Raise(format, AdEvent::DisplayFailed);
    }

    _isShowing = true;
    const Handle<UIPopup_HouseAd> screen = co_await UIManager::Inst->ShowStaticUI<UIPopup_HouseAd>(
        "UI_Popup_Local_HouseAd", E_UIDir::Common, E_UILayer::UI_Overlay, {{"IsRewarded", isRewarded}});
    if (!screen) {
        _isShowing = false;
        co_return Event.Raise(format, AdEvent::DisplayFailed);
    }

    const float timeScale = Time::Scale();
    Time::SetScale(0);
    // An exception that got past this point would skip the lines below and leave the game at time
    // scale 0.
    Guarded([&] { Event.Raise(format, AdEvent::Displayed); });
    co_await Until([screen] { return !screen || !screen->IsOpened(); });
    Time::SetScale(timeScale);
    _isShowing = false;

    // The reward waits for the closing, so that the player sees it arrive.
    if (isRewarded && screen && screen->IsWatched()) Event.Raise(format, AdEvent::RewardReceived);
    Event.Raise(format, AdEvent::Hidden);
}
