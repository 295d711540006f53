#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class Image;
class Slider;
class UIText;
struct Table_Merge_Data;
struct Table_Stage_Data;

// The bubble over the play button: how far it is to the next stage that brings a new dish, or to the theme's end. The
// first fill for a stage that itself brings a dish shows that goal as reached, so that the arrival can celebrate it;
// every later fill aims at the goal after.
class UILobbyMainGameBtnBubble : public Component {
    COMPONENT(UILobbyMainGameBtnBubble)

public:
    void Set(const Table_Stage_Data* stage);
    void UpdateBubble();

    // Fills the gauge from empty. A dish that is reached then jumps into the play button.
    void ShowEffect(float delay);

private:
    struct Progress {
        int current = 0;
        int target = 0;
        const Table_Merge_Data* dish = nullptr;
        bool isLastForTheme = false;
    };

    std::optional<Progress> CalculateProgressInfo(const Table_Stage_Data& stage) const;
    void ShootIcon();

    Handle<UIText> _themeTitleText;
    Handle<Slider> _progressBarSlider;
    Handle<UIText> _progressBarText;
    Handle<Image> _nextUnitIconImage;
    float _guageFillDuration = 0;
    Handle<Node> _iconExpandTargetPosition;
    float _iconShootExpandScale = 1;
    float _iconExpandDuration = 0;
    float _iconShootDuration = 0;

    const Table_Stage_Data* _currentStage = nullptr;
    bool _isLastForTheme = false;
    Handle<Node> _iconTr;
    Vec2 _iconDefaultPos;  // From its anchor, so that it holds when the window changes shape.
    bool _isSet = false;
    float _guageTargetValue = 0;
    Tween _effect;
};
