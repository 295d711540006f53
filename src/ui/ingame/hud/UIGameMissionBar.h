#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"

class Image;
class UIText;

// The mark of one threshold on a mission bar.
class UIGameMissionStar : public Component {
    COMPONENT(UIGameMissionStar)

public:
    void Set(float x);
    void OnOff(bool isOn);

private:
    Handle<Node> _rectTr;
    Handle<Node> _offObject;
    Handle<Node> _onObject;
};

// A mission gauge with a star at each of several thresholds, the last of which is the target.
class UIGameMissionBar : public Component {
    COMPONENT(UIGameMissionBar)

public:
    void Init();
    void Set(E_StageMissionType type, std::vector<int> thresholds);
    void OnUpdateMissionCount(int count);

private:
    int Target() const { return _missionValues.empty() ? 0 : _missionValues.back(); }

    Handle<Image> _missionIcon;
    Handle<UIText> _missionCountText;
    Handle<Image> _barImage;
    Handle<Node> _starParent;
    Handle<UIGameMissionStar> _baseStar;

    std::vector<Handle<UIGameMissionStar>> _missionStars;
    std::vector<int> _missionValues;
};
