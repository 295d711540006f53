#pragma once

#include "ui/framework/widgets/BaseElements.h"
#include "ui/shop/rows/PackageItem.h"
#include "userdata/records/MissionProgress.h"

class Animator;
class Slider;

// One of the day's missions: what it asks, how far it has come, its reward, and buttons to take or to swap it.
class DailyMissionElements : public BaseElements {
    COMPONENT(DailyMissionElements)

public:
    using MissionAction = std::function<void(E_MissionType)>;

    void SetUI(E_MissionType type, const MissionProgress& progress, MissionAction onTake, MissionAction onRefresh);

    // A string whose {0} is the target, or 0.
    static int GetMissionDesc(E_MissionType type);

private:
    void RewardAnimation(bool isTaken, bool isCleared);

    Handle<Node> clearObject;
    Handle<Text> progressText;
    Handle<Slider> progressBar;
    Handle<UIButton> refreshButton;
    Handle<PackageItem> packageItem;
    Handle<Animator> animator;
};
