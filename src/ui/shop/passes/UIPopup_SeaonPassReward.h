#pragma once

#include "engine/core/OrderedMap.h"
#include "ui/shop/passes/SeasonMissionElements.h"
#include "ui/shop/passes/UIPopup_PassTrack.h"

struct PassReward;

// The season pass, over the running season stage: the track on one tab, and on the other the missions that earn its
// points. Some rewards are units, which go straight onto the board. The gauge shows all points against the next step.
//
// Open parameter: "Theme" (int), whose dishes picture the recipe mission.
class UIPopup_SeaonPassReward : public UIPopup_PassTrack {
    COMPONENT(UIPopup_SeaonPassReward)

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    bool IsOwned() const override;
    void ShowTrack() override { tabButton_1->InvokeOnClick(); }
    void RecieveReward(Step row, bool premium) override;

private:
    void SetCachedBreadData();
    void SetRewardUI();
    void SetMissionUI();
    void SetTabButtons();
    void ShowTab(bool isRewardTab);

    // False, with a toast, for a unit that finds no room.
    static bool TryReceiveReward(const PassReward& reward);
    void ReceiveReward(E_SeasonPassMissionType type, const Table_SeasonPassMission_Data* mission);

    void UpdateTimer();
    static double GetRemainDailySeconds();
    double GetRemainSeasonSeconds() const;

    Handle<Text> _remainDailyText;
    Handle<UIButton> tabButton_1;
    Handle<UIButton> tabButton_2;
    Handle<Animator> tabButton_1_Animator;
    Handle<Animator> tabButton_2_Animator;
    Handle<Node> stepGroup;
    Handle<Node> missionGroup;
    Handle<Node> rewardGroup;
    Handle<SeasonMissionElements> seasonMissionElements;
    std::vector<Handle<SeasonMissionElements>> dailyMissionElements;
    const Table_Theme_Data* _thme_Data = nullptr;
    int _currentTheme = 0;
    OrderedMap<int, const Table_Merge_Data*> _cachedBreadData;
};
