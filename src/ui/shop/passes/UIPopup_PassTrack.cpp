/*
 * Drives the reward rows, the gauge and the premium toggle for the pass screens derived from it. A
 * subclass hands its track to UpdateRewardElements, then its numbers to UpdateGaugeAndSteps and
 * ScrollToStep. Claims run the other way: a row calls the callback from Claim, which ends in the
 * subclass's RecieveReward. A purchase comes back through the callback given to the buy popup,
 * which asks IsOwned and replays the track unlocked.
 */
#include "ui/shop/passes/UIPopup_PassTrack.h"

#include <algorithm>

#include "app/PlayerPrefsManager.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"

namespace {

constexpr float SCROLL_DELAY = 1;
constexpr float SCROLL_SECONDS = 0.25f;

}  // namespace

// _remainText may be left unset because a screen may have no countdown: UIPopup_ThemeReward does
// not write to it.
REGISTER_COMPONENT(UIPopup_PassTrack, UIPopup, Optional(_remainText), rewardGauge, rewardGaugeText, rewardStep,
                   rowTemplate, scrollRect, activePremium, deActivePremium, infoButton, buyPopup, infoPopup)

void UIPopup_PassTrack::OnUIInit() {
    UIPopup::OnUIInit();
    infoButton->SetListener([this] { UIManager::Inst->ShowPopupUI(infoPopup, E_UIDir::Common); });
    deActivePremium->SetListener(WhileOpened(this, [this] {
        // The pass is read at the click, so the popup gets the one that the last refresh stored.
        // The callback asks IsOwned again, since the popup can also end without a purchase.
        UIManager::Inst->ShowPopupUI(buyPopup, E_UIDir::Common, {{"Table_SeasonPassCtrl_Data", _seasonPassCtrl_Data}},
                                     Bind(this, [this] {
                                         if (IsOpened() && IsOwned()) PlayUnLockAnimation();
                                     }));
    }));
}

void UIPopup_PassTrack::MarkFirstOpen(const char* key, E_ReddotType badge) {
    if (PlayerPrefsManager::Inst->GetInt(key) == 1) return;
    PlayerPrefsManager::Inst->SetInt(key, 1);
    UIManager::Inst->Reddot->Update(badge);
}

MonthRewardElements::ClaimCallback UIPopup_PassTrack::Claim() {
    return Bind(this, [this](Step row, bool premium) { RecieveReward(row, premium); });
}

void UIPopup_PassTrack::UpdateRewardElements(const PassTrack& track,
                                             const std::function<void(MonthRewardElements&, Step)>& fill) {
    EnsureRewardElements(track.size());
    for (size_t i = 0; i < rewardElements.size(); ++i) {
        // Rows are pooled: they are hidden rather than destroyed when the track is shorter. With
        // 30 rows and a track of 20, rows 20 to 29 are switched off and not filled.
        rewardElements[i]->ActiveUI(i < track.size());
        if (i < track.size()) fill(*rewardElements[i], track[i]);
    }
}

void UIPopup_PassTrack::EnsureRewardElements(size_t count) {
    while (rewardElements.size() < count)
        rewardElements.emplace_back(Clone(rowTemplate, rowTemplate->GetNode()->Parent()));
}

// Points beyond the step's target wait for a claim, or there is no further step: the text then reads more than full,
// "15/10", while the bar, which holds its value to its range, stays full.
void UIPopup_PassTrack::UpdateGaugeAndSteps(int target, int points, int step) {
    rewardGauge->SetValue(target > 0 ? static_cast<float>(points) / static_cast<float>(target) : 0);
    rewardGaugeText->SetText(Format("{0}/{1}", points, target));
    rewardStep->SetText(ToText(step));
}

void UIPopup_PassTrack::TogglePremiumUI(bool owned) {
    deActivePremium->SetActive(!owned);
    activePremium->SetActive(owned);
}

void UIPopup_PassTrack::PlayUnLockAnimation() {
    // ShowTrack comes first, so that the rows exist and hold current data before they animate. The
    // toggle is set here as well because not every ShowTrack does it: the season pass's refills
    // the rows alone.
    ShowTrack();
    for (MonthRewardElements* row : rewardElements) row->PlayUnLockAnimation();
    TogglePremiumUI(true);
}

void UIPopup_PassTrack::ScrollToStep(const PassTrack& track, int missionId) {
    co_Scroll.Stop();
    // With 30 steps and a missionId of 4 the mirrored index is 25. A missionId equal to the
    // track's size gives -1, which ScrollLater ignores.
    co_Scroll = StartCoroutine(ScrollLater(static_cast<int>(track.size()) - 1 - missionId));
}

// Scroll positions count from the bottom and rows from the top, so the row as far from the end gives the position.
Routine UIPopup_PassTrack::ScrollLater(int mirroredIndex) {
    co_await Seconds(SCROLL_DELAY);
    if (mirroredIndex < 0 || mirroredIndex >= std::ssize(rewardElements)) co_return;
    const float view = scrollRect->Viewport()->Size().y;
    const float range = scrollRect->Content()->Size().y - view;
    if (range <= 0) co_return;
    const float depth = std::abs(rewardElements[mirroredIndex]->GetNode()->LocalPosition().y);
    // Centres the row in the view. A depth of 900, a view of 600 and a range of 2000 give (900 -
    // 300) / 2000 = 0.3; a row within half a view of the edge clamps to 0.
    co_Scroll = StartCoroutine(LerpScroll(Clamp01((depth - view / 2) / range), SCROLL_SECONDS));
}

// A finger on the track has the last word.
Routine UIPopup_PassTrack::LerpScroll(float target, float duration) {
    const float start = scrollRect->NormalizedPosition();
    for (float elapsed = 0; elapsed < duration && !scrollRect->IsDragging(); co_await NextFrame()) {
        // Time is added before the position is written, so the last pass, where elapsed reaches
        // the duration, lands exactly on the target.
        elapsed += Time::Delta();
        scrollRect->SetNormalizedPosition(Lerp(start, target, Clamp01(elapsed / duration)));
    }
}
