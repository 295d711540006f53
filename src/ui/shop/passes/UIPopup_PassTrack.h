#pragma once

#include "data/tables/Records.h"
#include "engine/canvas/ScrollArea.h"
#include "engine/canvas/Slider.h"
#include "ui/framework/UIPopup.h"
#include "ui/shop/passes/MonthRewardElements.h"

// What the screens of the three passes share: the scrolling track, the gauge, and the way to buy the premium side.
// Each pass has its own points, its own claims and its own rule for what the gauge reads.
class UIPopup_PassTrack : public UIPopup {
    COMPONENT(UIPopup_PassTrack)

protected:
    using Step = MonthRewardElements::Step;

    void OnUIInit() override;

    virtual bool IsOwned() const = 0;
    // Brings the track into view, up to date.
    virtual void ShowTrack() = 0;
    virtual void RecieveReward(Step row, bool premium) = 0;

    // Puts out the badge that a pass wears until it is first opened.
    static void MarkFirstOpen(const char* key, E_ReddotType badge);

    MonthRewardElements::ClaimCallback Claim();
    void UpdateRewardElements(const PassTrack& track, const std::function<void(MonthRewardElements&, Step)>& fill);
    void UpdateGaugeAndSteps(int target, int points, int step);
    void TogglePremiumUI(bool owned);

    // After a second, in which the player sees what the claim did.
    void ScrollToStep(const PassTrack& track, int missionId);

    Handle<Text> _remainText;
    Task<> co_Timer;
    const Table_SeasonPassCtrl_Data* _seasonPassCtrl_Data = nullptr;

private:
    void EnsureRewardElements(size_t count);
    void PlayUnLockAnimation();
    Routine ScrollLater(int mirroredIndex);
    Routine LerpScroll(float target, float duration);

    std::vector<Handle<MonthRewardElements>> rewardElements;
    Handle<Slider> rewardGauge;
    Handle<Text> rewardGaugeText;
    Handle<Text> rewardStep;
    Handle<MonthRewardElements> rowTemplate;
    Handle<ScrollArea> scrollRect;
    Handle<Node> activePremium;
    Handle<UIButton> deActivePremium;
    Handle<UIButton> infoButton;
    std::string buyPopup;
    std::string infoPopup;
    Task<> co_Scroll;
};
