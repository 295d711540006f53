#pragma once

#include "data/tables/Records.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"
#include "ui/framework/widgets/BaseElements.h"
#include "userdata/records/UserJson_Season.h"

// One mission of the season pass: a daily one, or the next link of the recipe chain. Its button shows the reward.
class SeasonMissionElements : public BaseElements {
    COMPONENT(SeasonMissionElements)

public:
    using ClickCallback = std::function<void(E_SeasonPassMissionType, const Table_SeasonPassMission_Data*)>;

    // Hidden without a mission. The first callback is kept for good.
    void SetUI(E_SeasonPassMissionType type, const UD_SeasonMission& record,
               const Table_SeasonPassMission_Data* mission, const ClickCallback& onClick);
    void SetBreadIcon(const Table_Merge_Data* bread);

private:
    void ShowRecipeMission();
    void ShowDailyMission();
    void ShowProgress(int progress, int target, bool isreward, bool isclear);
    void SetRewardAnimator(bool isreward, bool isclear);

    Handle<Node> clearObject;
    Handle<Text> progressText;
    Handle<Text> progressText_Value;
    Handle<Slider> progressBar;
    Handle<Animator> animator;
    const Table_SeasonPassMission_Data* _missionData = nullptr;
    E_SeasonPassMissionType _type{};
    UD_SeasonMission _data;
    ClickCallback _onClickCB;
    bool _init = false;
};
