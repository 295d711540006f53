/*
 * Decides which popups greet the player in the lobby and in what order. Queue tells a fresh visit
 * from a return out of a stage: the first settles finished passes and queues the daily and
 * standing offers, the second may show an interstitial and offers packages. Most popups are only
 * put in UIManager's sequence, so follow-up work is handed along as callbacks. Counters in
 * PlayerPrefs space out the recurring offers from one arrival to the next.
 */
#include "ui/lobby/ArrivalPopups.h"

#include "app/PlayerPrefsManager.h"
#include "app/TimeManager.h"
#include "data/ConfigData.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "data/tables/Table_Config_Setting.h"
#include "engine/core/Format.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "services/Vaz_AD.h"
#include "services/Vaz_Cloud.h"
#include "services/Vaz_Log.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "ui/shop/offers/UIPopup_VipPackage.h"
#include "ui/shop/purchase/PackageReciveManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_CondPackage.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Shop.h"
#include "userdata/UserData_Stage.h"

namespace {

// Below this level, Queue adds only a requested upgrade popup and the daily bonus.
constexpr int FIRST_LEVEL_WITH_OFFERS = 4;
// Five minutes after the last stage start, a return counts as a fresh visit.
constexpr double FRESH_VISIT_SECONDS = 300;

PlayerPrefsManager& Prefs() {
    return *PlayerPrefsManager::Inst;
}

UserDataManager& User() {
    return *UserDataManager::Inst;
}

bool IsUnlocked(E_Content content) {
    return TutorialManager::Inst->IsClearTutorialContents(content);
}

bool WasStageStartedLongAgo() {
    const auto start = DateTime::ParseExact(Prefs().GetString(DefineUtil::PLAYERPREFS_LAST_GAMESTART_TIME));
    // A missing or unreadable time counts as not long ago, so it alone does not make a fresh
    // visit.
    return start && (TimeManager::Inst->GetRealElapsedTimeAsDateTime() - *start).TotalSeconds() >= FRESH_VISIT_SECONDS;
}

// The value for the player's national group: the remote one, named by `key` and the group's number, or the table's.
int Frequency(std::string_view key, const std::array<int, 3>& configured) {
    // The clamp keeps the array index valid. Group 2 reads the remote key ending in 2 and falls
    // back to configured[1].
    const int group = std::clamp(static_cast<int>(TableUtil::GetNationalGroup()), 1, 3);
    int remote = 0;
    return Vaz_Cloud::Inst->TryGetRemoteValueInt(fmt::format("{}{}", key, group), remote) ? remote
                                                                                          : configured[group - 1];
}

// Counts this arrival unless the counter has already come round. One that was never stored is due at once.
bool IsDue(const char* counterKey, int period) {
    // With a period of 3 and a counter reset to 1, two arrivals raise it to 3 and the third is
    // due. It then stays due until the caller resets it.
    const int count = Prefs().GetInt(counterKey, period);
    if (count < period) Prefs().SetInt(counterKey, count + 1);
    return count >= period;
}

// Resets a finished pass, at once if nothing is left on it, or else when the player takes the rest.
void SettlePass(std::vector<RewardInfo> leftovers, const char* popup, E_UIDir folder, E_Content content, Action reset) {
    // The reset must not run ahead of the popup, or the rewards still to be taken could be lost
    // with the pass.
    if (leftovers.empty()) return reset();
    UIManager::Inst->AddPopupSequence(popup, folder, content, {{"RewardList", leftovers}, {"OnReceive", reset}});
}

void CloseFinishedMonth() {
    DateTime month;
    // Without a saved time, no month is waiting to be closed.
    if (!TimeManager::Inst->TryGetSaveTime(TimeManager::TimerType::LastMonthlyUnReceivedTime, month)) return;
    SettlePass(User().MonthReward->GetUnReceivedPassRewards(month), "UI_Popup_Season_AllRecive", E_UIDir::Main,
               E_Content::MonthlyPass, [] { User().MonthReward->ResetMonthReward(); });
}

void QueueDailyBonus(bool isDayChanged) {
    // Also queued on the same day as long as the first-open flag is not 1. The flag is only read
    // here.
    if (isDayChanged || Prefs().GetInt(DefineUtil::PLAYERPREFS_ISFIRSTOPEN_DAILYBONUS) != 1)
        UIManager::Inst->AddPopupSequence("UI_Popup_DailyBonus", E_UIDir::Main, E_Content::DailyBonus);
}

void QueueRoulette() {
    if (User().Mission->IsRouletteSpinPossible())
        UIManager::Inst->AddPopupSequence("UI_Popup_Roulette", E_UIDir::Main, E_Content::Roulette);
}

void QueueVipOffer(MainScene& scene) {
    if (!IsUnlocked(E_Content::Shop) || User().Shop->HassPurshaseHistory(ConfigData::VipPackageID)) return;
    // Checked last, because IsDue also counts: arrivals with a locked shop or with the package
    // already bought do not move the counter.
    if (!IsDue(DefineUtil::PLAYERPREFS_LOBBY_VIP_COUNT, TableManager::Config_Setting->VipAppearLevel)) return;

    // The purchase may finish much later, so the callback is bound to the scene and checks that
    // the lobby UI is still there.
    const Action hideVipButton = Bind(&scene, [&scene] {
        if (scene.LobbyUI) scene.LobbyUI->SetButtonActive();
    });
    const UIPopup_VipPackage::PurchaseAction grant =
        Bind(&scene, [&scene, hideVipButton](const Table_Shop_Data* offer, bool isBought) {
            if (isBought) PackageReciveManager::Inst->OnPurchaseProcess(offer, scene.GetNode(), hideVipButton);
        });
    // The counter is reset in a callback given to the sequence, not here, so queueing alone does
    // not use up the offer.
    UIManager::Inst->AddPopupSequence(
        "UI_Popup_VipPackage", E_UIDir::Common, E_Content::Shop,
        {{"ShopData", TableManager::Shop->Require(ConfigData::VipPackageID)}, {"PurchaseCB", grant}}, nullptr,
        [] { Prefs().SetInt(DefineUtil::PLAYERPREFS_LOBBY_VIP_COUNT, 1); });
}

bool IsAdRewardLevel(int level) {
    // The level of the last offer is remembered, so returning twice at the same level does not
    // offer it again.
    if (level <= 0 || level == Prefs().GetInt(DefineUtil::PLAYERPREFS_LASTOPEN_REWARDAD)) return false;
    const auto& config = *TableManager::Config_Setting;
    const int period = Frequency("RewardAdLevelTime",
                                 {config.RewardAdLevelTime1, config.RewardAdLevelTime2, config.RewardAdLevelTime3});
    // A period of 5 picks levels 5, 10 and so on. 0 turns the offer off and must be tested before
    // the modulo.
    return period != 0 && level % period == 0;
}

void QueueAdReward(int level) {
    // The level is stored only if the popup was accepted into the sequence; otherwise it can be
    // offered again.
    if (UIManager::Inst->AddPopupSequence("UI_Popup_ADReward", E_UIDir::Main, E_Content::Review))
        Prefs().SetInt(DefineUtil::PLAYERPREFS_LASTOPEN_REWARDAD, level);
}

void OnInterstitialWatched() {
    // Starts the count again from 0, so with a period of 3 the next three returns pass without an
    // ad and the fourth is due.
    Prefs().SetInt(DefineUtil::PLAYERPREFS_LOBBY_AD_WATCH_COUNT, 0);
    const int watchedBefore = Prefs().GetInt(DefineUtil::AD_INTERSTITIAL);
    Prefs().SetInt(DefineUtil::AD_INTERSTITIAL, watchedBefore + 1);
    // Reports the number of ads watched before this one, so the first is logged as 0.
    Vaz_Log::Inst->Log_Cloud("m_ad_interstitial",
                             {{"a_count", ToText(watchedBefore)}, {"skip", ToText(Vaz_AD::Inst->IsSkipInterstitial())}},
                             false);
}

// After a failure the counter stays due, so the next return tries again.
void ShowInterstitial() {
    // Tested before IsDue, so returns do not count while the content is locked.
    if (!IsUnlocked(E_Content::InterstitialAd)) return;
    const auto& config = *TableManager::Config_Setting;
    const int period =
        Frequency("InterstitialAdLevelTime",
                  {config.InterstitialAdLevelTime1, config.InterstitialAdLevelTime2, config.InterstitialAdLevelTime3});
    if (IsDue(DefineUtil::PLAYERPREFS_LOBBY_AD_WATCH_COUNT, period))
        Vaz_AD::Inst->ShowInterstitial(OnInterstitialWatched);
}

// Whether any was ready, locked or not.
bool QueueCondPackages() {
    const auto offers = User().CondPackage->GetStartEnablePackages();
    for (const Table_CondPackage_Data* offer : offers) {
        // Each package has its own popup, named by its index: 12 opens UI_Popup_CondPackage_12.
        UIManager::Inst->AddPopupSequence(fmt::format("UI_Popup_CondPackage_{}", offer->Index), E_UIDir::Main,
                                          E_Content::ConPackage, {{"IsFirstOpen", true}});
    }
    return !offers.empty();
}

}  // namespace

void ArrivalPopups::Queue(MainScene& scene, bool isDayChanged) {
    // Queued first and at any level, because the player asked for it, for example from the popup
    // of a lost stage.
    if (bool wantsUpgrade; scene.TryGetParam("IsUpgrade", wantsUpgrade) && wantsUpgrade) {
        UIManager::Inst->AddPopupSequence("UI_Popup_Upgrade", E_UIDir::Game, E_Content::Upgrade,
                                          {{"ThemeIndex", scene.ThemeIndex}});
    }

    const int level = User().Stage->GetCurrentLevel();
    if (level < FIRST_LEVEL_WITH_OFFERS) return QueueDailyBonus(isDayChanged);

    E_GameType played;
    scene.TryGetParam("GameType", played);
    // None means that the player did not come from a stage.
    if (played == E_GameType::None || WasStageStartedLongAgo()) {
        // Removes the old start time, so that it cannot make a later return look like a fresh
        // visit.
        Prefs().RemoveKey(DefineUtil::PLAYERPREFS_LAST_GAMESTART_TIME);
        // Finished passes are settled ahead of the other popups, so their leftover rewards come
        // first.
        CloseFinishedMonth();
        CloseFinishedSeason();
        QueueDailyBonus(isDayChanged);
        QueueRoulette();
        QueueVipOffer(scene);
        // A fresh visit offers this at any level; only the return from a stage asks
        // IsAdRewardLevel. Storing the level here also keeps that return from repeating the offer
        // at the same level.
        QueueAdReward(level);
    } else if (played == E_GameType::Main) {
        ShowInterstitial();
        // The VIP offer gives way to ready packages, and its counter does not advance on such a
        // return.
        if (!QueueCondPackages()) QueueVipOffer(scene);
        if (IsAdRewardLevel(level)) QueueAdReward(level);
    }
}

bool ArrivalPopups::CloseFinishedSeason() {
    int lastTheme = 0;
    // True means that no finished season is left to settle.
    if (!User().Season->IsPlayingSeasonFinished(lastTheme)) return true;
    SettlePass(User().Season->GetUnReceivedPassRewards(), "UI_Popup_Season_Reward", E_UIDir::Game,
               E_Content::SeasonGame, [] { User().Season->ResetAll(); });
    // Asked again because SettlePass may have reset the season at once. If rewards are left, the
    // reset waits for the player to take them, and the season still counts as finished.
    return !User().Season->IsPlayingSeasonFinished(lastTheme);
}
