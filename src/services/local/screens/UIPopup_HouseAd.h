#pragma once

#include "ui/framework/UIPopup.h"

class Slider;

// The game advertising itself for a few seconds of unscaled time. It can be closed at any moment, but counts as watched
// only once its bar is full.
class UIPopup_HouseAd : public UIPopup {
    COMPONENT(UIPopup_HouseAd)

public:
    bool IsWatched() const { return _isWatched; }

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    Routine Play(bool isRewarded);

    float _rewardedSeconds = 5;
    float _otherSeconds = 3;
    Handle<Slider> _progress;
    Handle<UIText> _countdownText;
    Handle<UIButton> _doneButton;
    bool _isWatched = false;
};
