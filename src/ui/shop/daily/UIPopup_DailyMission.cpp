/*
 * Lists the day's missions, pays out cleared ones and lets a mission be swapped for an ad or a
 * gem. Refill redraws the whole popup from the stored missions, and the actions end by calling it
 * instead of patching single widgets. A once-a-second clock shows the time left and triggers
 * refills around the daily reset. Taking a reward goes through the mission store first and then a
 * reward popup, whose confirmation saves and refills.
 */
#include "ui/shop/daily/UIPopup_DailyMission.h"

#include "app/TimeManager.h"
#include "data/DefineUtil.h"
#include "data/TableUtil.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Format.h"
#include "services/Vaz_AD.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/ShopCommon.h"
#include "ui/shop/daily/UIPopup_DailyMissionRefresh.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"

namespace {

UserData_Mission& Missions() {
    return *UserDataManager::Inst->Mission;
}

// Saves with an empty list of types, for changes that are already in the mission state.
void SaveWithoutMarking() {
    Missions().SaveMission(std::vector<E_MissionType>());
}

// The lookup comes first, so the rewarded check is asked only about a mission that is still among
// the day's.
bool CanBeSwapped(E_MissionType type) {
    return Missions().GetMission().contains(type) && !Missions().CheckMissionRewarded(type);
}

// A type without a table row gives an empty list, so callers can loop over the result without a
// null check.
PackageRows RewardOf(E_MissionType type) {
    const Table_DailyMission_Data* mission = TableUtil::GetDailiyMissionData(type);
    return mission ? TableUtil::GetShopPackages(mission->RewardId) : PackageRows();
}

}  // namespace

REGISTER_COMPONENT(UIPopup_DailyMission, UIPopup, dailyMissionElements, remainTimeText, remainMissionText,
                   receiveAllButton, allClearButton, progressMission, packageItems)

void UIPopup_DailyMission::OnUIInit() {
    UIPopup::OnUIInit();
    receiveAllButton->SetListener(WhileOpened(this, [this] { ReceiveAllReward(); }));
}

void UIPopup_DailyMission::OnUIOpen() {
    _isConfirming = false;
    Refill();
    // A clock left from an earlier opening is stopped first, or two would run side by side.
    _clock.Stop();
    _clock = StartCoroutine(RunClock());
}

void UIPopup_DailyMission::Refill() {
    const auto missions = Missions().GetMission();
    const auto onTake = [this](E_MissionType type) { ReceiveReward({type}); };
    const auto onRefresh = [this](E_MissionType type) { ShowChangeMission(type); };
    auto row = dailyMissionElements.begin();
    for (const auto& [type, progress] : missions) {
        if (row != dailyMissionElements.end()) (*row++)->SetUI(type, progress, onTake, onRefresh);
    }
    // Rows left over when there are fewer missions than rows are hidden.
    for (; row != dailyMissionElements.end(); ++row) (*row)->SetActive(false);

    ShopCommon::SetAvailable(receiveAllButton, Missions().CheckRemainReward());
    ShopCommon::SetAvailable(allClearButton, Missions().CheckAllMissionClear());
    // One less than the number of stored entries: four entries give a bar that is full at 3.
    progressMission->SetMaxValue(static_cast<float>(std::ssize(missions) - 1));
    progressMission->SetValue(static_cast<float>(Missions().GetClearMissionCount()));
    remainMissionText->SetText(Format("{0}/{1}", progressMission->Value(), progressMission->MaxValue()));
    SetAllClearReward();
    ShopCommon::MarkSeenToday(DefineUtil::PLAYERPREFS_LASTDAY_DAILYMISSION, E_ReddotType::DailyMission);
}

void UIPopup_DailyMission::SetAllClearReward() {
    PackageItem::Fill(packageItems, RewardOf(E_MissionType::MissionAllClear));
}

Routine UIPopup_DailyMission::RunClock() {
    // The wait sits in the loop's step, so the time is shown at once and then again after each
    // second.
    for (;; co_await Seconds(1)) UpdateTimeUI();
}

// Once the day has run out, and until the daily reset has drawn the new day's missions and restarted the countdown, the
// clock reads "-" and the popup fills itself again each second; the reset, not this popup, restarts the countdown. It
// fills itself in place: opening anew would bring it in front of the confirmation or the swap that it opened, and would
// turn the close button away while it opens, every second. The reset restarts the countdown before it draws the
// missions, so the popup fills itself once more when the countdown runs again, to show the new day's missions.
void UIPopup_DailyMission::UpdateTimeUI() {
    const float remaining = TimeManager::Inst->GetRemainingTime(E_Item::None);
    if (remaining <= 0) _isWaitingForReset = true;
    // While the popup is busy the flag stays set, and the refill is tried again on the next tick.
    // With readings of 0, 86399 and 86398 and no busy tick, the first two refill and the third
    // does not.
    if (_isWaitingForReset && !IsBusy()) {
        _isWaitingForReset = remaining <= 0;
        Refill();
    }
    remainTimeText->SetText(remaining > 0 ? ShopCommon::ClockText(static_cast<int>(remaining)) : "-");
}

void UIPopup_DailyMission::ReceiveAllReward() {
    ReceiveReward(Missions().GetMissionClear());
}

void UIPopup_DailyMission::ReceiveReward(std::vector<E_MissionType> types) {
    if (_isConfirming) return;
    // Keeps only cleared missions, judged by the stored state at this moment, because the row that
    // was tapped may show an older one. MissionAllClear is dropped too, so that the line below can
    // add it exactly once.
    std::erase_if(types, [](E_MissionType type) {
        return type == E_MissionType::MissionAllClear || !Missions().CheckMissionClear(type);
    });
    if (Missions().CheckAllMissionClear()) types.push_back(E_MissionType::MissionAllClear);

    const Action onConfirmed = Bind(this, [this] {
        _isConfirming = false;
        SaveWithoutMarking();
        Refill();
    });
    Missions().ReceiveRewards(types, [this, onConfirmed](bool isAny, bool, const std::vector<E_MissionType>& marked) {
        // Nothing was granted, so the rows are redrawn and no confirmation appears.
        if (!isAny) return Refill();
        OrderedMap<int, int> reward;
        for (const E_MissionType type : marked) {
            // Amounts are summed by item, so two missions giving 10 and 5 of the same item show as
            // one entry of 15.
            for (const Table_Package_Data* package : RewardOf(type)) reward[package->ItemId] += package->ItemValue;
        }
        // Blocks further takes until onConfirmed clears it; OnUIOpen clears it as well.
        _isConfirming = true;
        UIManager::Inst->ShowRewardPopup(std::move(reward), onConfirmed);
    });
}

void UIPopup_DailyMission::ShowChangeMission(E_MissionType type) {
    // The keys are the ones UIPopup_DailyMissionRefresh reads. The count is taken as it stands
    // when the question opens.
    const Params params{{"viewcount", Missions().GetData().DailyMissionAdRefreshCnt},
                        {"YesAction", Bind(this, [this, type] { ChangeByAd(type); })},
                        {"NoAction", Bind(this, [this, type] { ChangeByGem(type); })}};
    UIManager::Inst->ShowPopupUI("UI_Popup_Common_ChangeMission", E_UIDir::Common, params);
}

void UIPopup_DailyMission::ChangeByAd(E_MissionType type) {
    // The swap needs only the type and the stored missions, so it does not touch the popup; the
    // bound refill does that. The check is made after the ad, as the mission may have been
    // replaced or rewarded while it played.
    const auto onWatched = [type, refill = Bind(this, [this] { Refill(); })] {
        if (CanBeSwapped(type)) {
            Missions().ReAssignMission(type);
            Missions().UpdateMissionRefreshCnt(false);
        }
        refill();
    };
    Vaz_AD::Inst->ShowRewardAd(E_RewardADLog::Ad_Refresh, -1, onWatched, ShopCommon::OnAdFailed);
}

void UIPopup_DailyMission::ChangeByGem(E_MissionType type) {
    const auto onSpent = [type](E_Item, int, bool isPaid) {
        if (!isPaid) return;
        Missions().ReAssignMission(type);
        SaveWithoutMarking();
    };
    // Checked before the gem is spent, so that no payment starts for a mission that has gone or
    // was already rewarded.
    if (CanBeSwapped(type)) {
        UserDataManager::Inst->Goods->MinusGoods(E_Item::Gem, UIPopup_DailyMissionRefresh::GEM_PRICE, onSpent);
    }
    Refill();
}
