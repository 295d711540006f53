// Vaz_AD: advertisements that the player watches for a reward.

#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/DefineUtil.h"
#include "engine/core/Time.h"
#include "services/Vaz_AD.h"
#include "services/Vaz_Log.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Mission.h"

namespace {

using enum E_RewardADLog;

constexpr int NO_INTERNET_TEXT = 1049;

// The shop rows of the two step offers that are paid by watching.
constexpr std::pair<int, E_RewardADLog> STEP_KINDS[] = {
    {8501, Ad_Step1_s1}, {8502, Ad_Step2_s1}, {8503, Ad_Step3_s1}, {8504, Ad_Step4_s1}, {8505, Ad_Step5_s1},
    {8511, Ad_Step1_s2}, {8512, Ad_Step2_s2}, {8513, Ad_Step3_s2}, {8515, Ad_Step4_s2}, {8516, Ad_Step5_s2},
};

// Row 8504 gives Ad_Step4_s1. A row outside the table is an ordinary shop purchase and gives Shop.
E_RewardADLog KindOfShopRow(int shopIndex) {
    for (const auto& [row, kind] : STEP_KINDS) {
        if (row == shopIndex) return kind;
    }
    return Shop;
}

std::string AttributionIdOf(E_RewardADLog type) {
    switch (type) {
        case DoubleCoin:
        case FreeGem:
        case FreeCoin:
        case AutoMerge:
        case Ad_Refresh:
        case Roulette:
            return Vaz_Log::AttributionId("ad_" + EnumName(type));
        case FreeHeart:
            // A free heart is counted under the roulette's identifier and has none of its own.
            return AttributionIdOf(Roulette);
        default:
            return {};
    }
}

}  // namespace

// Stores the request, then plays an advertisement unless one is about to appear or the player may
// skip it. The answer comes later through OnRewardEvent, or at once when skipped.
void Vaz_AD::ShowRewardAd(E_RewardADLog type, int shopIndex, Action onSuccess, Action onFail) {
    _rewarededSuccessCB = std::move(onSuccess);
    _rewarededFailCB = std::move(onFail);
    _rewardType = type;
    // Other kinds leave the old row in place, which does no harm because ReportReward reads it
    // only for Shop.
    if (type == Shop) _shopIndex = shopIndex;

    // After a double tap the advertisement that is about to appear answers. A second show would fail beside it, and
    // the player would watch the first for nothing.
    if (Time::Elapsed() < _rewardDisplayDeadline) return;

    Playing_Reward.Renew();
    if (IsSkipReward()) return OnSuccess_Reward();
    PlayReward().Start(Playing_Reward.GetLife());
}

// Finds an advertisement, waiting for one to load if need be, and shows it. Failures found on the
// way are kept in `failure` and reported only after the indicator has closed; what happens after
// Show is reported by OnRewardEvent.
Routine Vaz_AD::PlayReward() {
    UIManager::ShowSmallLoading();
    std::optional<E_RewardADFailType> failure;
    if (IsTestAD()) {
        co_await ShowTestAD([this] { OnSuccess_Reward(); }, [this] { OnFail_Reward(E_RewardADFailType::None); }, true);
    } else if (!Mediation().IsReady(AdFormat::Rewarded) && !IsOnline()) {
        failure = E_RewardADFailType::NoInternet;
    } else {
        if (!Mediation().IsReady(AdFormat::Rewarded)) co_await WaitForLoad(AdFormat::Rewarded, IsLoading_Reward);
        // Asked again, because the wait can end without an advertisement.
        if (Mediation().IsReady(AdFormat::Rewarded)) {
            // Until this time ShowRewardAd starts no second show. OnRewardEvent clears it once the
            // advertisement appears or fails to; if neither event comes, it runs out by itself and
            // the player can try again.
            _rewardDisplayDeadline = Time::Elapsed() + LOAD_TIMEOUT;
            Mediation().Show(AdFormat::Rewarded);
        } else {
            failure = E_RewardADFailType::SDKError;
        }
    }

    // The indicator goes first, because the caller may answer a failure by asking again.
    UIManager::CloseSmallLoading();
    if (failure) OnFail_Reward(*failure);

    // Reached after failures too, so the next request has a chance of finding an advertisement
    // ready.
    co_await Seconds(NEXT_LOAD_DELAY);
    Load(AdFormat::Rewarded);
}

void Vaz_AD::OnRewardEvent(AdEvent event) {
    // Cleared before the callbacks run. A failure callback that asks again at once would otherwise
    // be turned away by the old deadline.
    if (event == AdEvent::Displayed || event == AdEvent::DisplayFailed) _rewardDisplayDeadline = 0;
    switch (event) {
        // Being displayed is not enough here, unlike for the interstitial: the player gets the
        // reward only on this event.
        case AdEvent::RewardReceived:
            return OnSuccess_Reward();
        case AdEvent::DisplayFailed:
            return OnFail_Reward(E_RewardADFailType::SDKError);
        case AdEvent::Loaded:
            IsLoading_Reward = false;
            _retryAttempt_Reward = 0;
            return;
        case AdEvent::LoadFailed:
            // The flag goes down on failure as well as on success, as in both cases no load is
            // under way. Retry then uses the attempt count, which a successful load sets back to
            // 0.
            IsLoading_Reward = false;
            Retry(AdFormat::Rewarded, _retryAttempt_Reward);
            return;
        default:
            return;
    }
}

void Vaz_AD::OnSuccess_Reward() {
    Util::Log("Reward AD Success");

    // The callback may start the next show, whose kind and callbacks are not this one's.
    const E_RewardADLog type = _rewardType;
    const int shopIndex = _shopIndex;
    _rewarededFailCB = nullptr;
    Invoke(std::exchange(_rewarededSuccessCB, nullptr));

    // Skipped advertisements come through here too, so they also advance the mission and the
    // reward count.
    UserDataManager::Inst->Mission->SaveMission(E_MissionType::WatchAd, 1);
    OnAdWatchSuccess();
    ReportReward(type, shopIndex);
}

void Vaz_AD::ReportReward(E_RewardADLog type, int shopIndex) {
    // The count includes this reward: a stored 4 becomes 5, and 5 is what the event carries.
    const int count = PlayerPrefsManager::Inst->GetInt(DefineUtil::AD_REWARD) + 1;
    PlayerPrefsManager::Inst->SetInt(DefineUtil::AD_REWARD, count);

    Vaz_Log::Inst->AttributionMultipleLog(EnumName(type), AttributionIdOf(type));
    // A shop reward is reported by the step it paid for, so Shop with row 8512 goes out as
    // Ad_Step2_s2. "skip" tells the rewards given without an advertisement from the others.
    Vaz_Log::Inst->Log_Cloud("m_ad_reward",
                             {{"a_count", ToText(count)},
                              {"skip", ToText(IsSkipReward())},
                              {"type", ToText(type == Shop ? KindOfShopRow(shopIndex) : type)}},
                             false);
}

void Vaz_AD::OnFail_Reward(E_RewardADFailType type) {
    Util::Log(Format("Reward AD Fail : {0}", type));
    _rewarededSuccessCB = nullptr;
    Invoke(std::exchange(_rewarededFailCB, nullptr));
    // Only a missing connection is explained to the player here. Other failures are left to the
    // callback, which has already run.
    if (type == E_RewardADFailType::NoInternet) UIManager::Inst->ShowToastMessage(NO_INTERNET_TEXT);
}
