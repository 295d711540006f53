#pragma once

#include "ui/framework/UIPopup.h"
#include "ui/shop/daily/DailyMissionElements.h"

// The day's three missions, and the reward for clearing them all, which comes with any take once they are cleared. The
// daily reset can replace the missions at any return from the background, so actions carry only a mission's type and
// look at the stored state again when they run.
class UIPopup_DailyMission : public UIPopup {
    COMPONENT(UIPopup_DailyMission)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void Refill();
    void SetAllClearReward();
    Routine RunClock();
    void UpdateTimeUI();

    void ReceiveAllReward();
    void ReceiveReward(std::vector<E_MissionType> types);

    void ShowChangeMission(E_MissionType type);
    void ChangeByAd(E_MissionType type);
    void ChangeByGem(E_MissionType type);

    std::vector<Handle<DailyMissionElements>> dailyMissionElements;
    Handle<Text> remainTimeText;
    Handle<Text> remainMissionText;
    Handle<UIButton> receiveAllButton;
    Handle<UIButton> allClearButton;
    Handle<Slider> progressMission;
    std::vector<Handle<PackageItem>> packageItems;
    Task<> _clock;
    bool _isConfirming = false;       // A second take would replace the first one's confirmation.
    bool _isWaitingForReset = false;  // The clock has seen the day run out and not yet the new day's missions.
};
