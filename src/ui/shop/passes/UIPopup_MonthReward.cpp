/*
 * Shows the current month's pass and handles claims on it. SetUI is the single way to redraw: it
 * restarts the countdown, finds the month's pass, fills each step from the claim record, then sets
 * the gauge and the scroll position. RecieveReward changes that record first and calls SetUI
 * again, so the cells show the new state.
 */
#include "ui/shop/passes/UIPopup_MonthReward.h"

#include "app/TimeManager.h"
#include "data/DefineUtil.h"
#include "data/TableUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "ui/shop/passes/PassClock.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_MonthReward.h"

REGISTER_COMPONENT(UIPopup_MonthReward, UIPopup_PassTrack)

void UIPopup_MonthReward::OnUIOpen() {
    SetUI();
    MarkFirstOpen(DefineUtil::PLAYERPREFS_ISFIRSTOPEN_MONTHLYPASS, E_ReddotType::MonthlyPass);
}

bool UIPopup_MonthReward::IsOwned() const {
    return UserDataManager::Inst->Goods->HasMonthlyPass();
}

void UIPopup_MonthReward::SetUI() {
    // SetUI also runs after each claim, and without the stop an earlier countdown would keep
    // running beside the new one.
    co_Timer.Stop();
    co_Timer = StartCoroutine(PassClock::Every(60, [this] { UpdateTimer(); }));

    const int month = TimeManager::Inst->GetRealElapsedTimeAsDateTime().Month();
    _seasonPassCtrl_Data = TableUtil::GetSeasonPassCtrlData(month, E_SeasonCondition::Month);
    if (!_seasonPassCtrl_Data) return CloseWhenOpened();

    const UserData_MonthReward& claims = *UserDataManager::Inst->MonthReward;
    const PassTrack track = TableUtil::GetSeasonPassDataList(_seasonPassCtrl_Data->Reward);
    const int missionId = claims.GetData().MissionClearID;
    const bool owned = IsOwned();
    UpdateRewardElements(track, [&](MonthRewardElements& step, Step row) {
        step.SetMonthReward(row, track, missionId, owned, Claim());
    });
    TogglePremiumUI(owned);
    // An empty track has no last step for `back()` to return, so the gauge and scrolling are left
    // out.
    if (track.empty()) return;

    const int reached = claims.GetTargetStep(track);
    // `reached` counts steps, so it is also the index of the next one: with 4 reached, track[4] is
    // the fifth step. Once all are reached, the gauge stays on the last step.
    const Step next = reached < std::ssize(track) ? track[reached] : track.back();
    UpdateGaugeAndSteps(next->StepQnt, claims.GetRemainPoint(reached - 1, track), reached);
    ScrollToStep(track, missionId);
}

void UIPopup_MonthReward::RecieveReward(Step row, bool premium) {
    UserData_MonthReward& claims = *UserDataManager::Inst->MonthReward;
    claims.RecieveReward(row, premium);
    // The mission ID is the step after the claimed one, so claiming step 4 passes 5.
    claims.UpdateMissionID(row->Step + 1);
    UIManager::Inst->Reddot->Update(E_ReddotType::MonthlyPass);
    SetUI();
}

void UIPopup_MonthReward::UpdateTimer() {
    // Minutes are the smallest unit shown, which is why an update every 60 seconds is enough.
    _remainText->SetText(PassClock::SpanText(TimeManager::Inst->GetRemainingTimeUntilEndOfMonth()));
}
