#pragma once

#include "ui/framework/UIPopup.h"

class Slider;

// Stands in for an advertisement while test advertisements are on. A bar runs on unscaled time; only once it is full
// does the advertisement count as watched. The result is reported when the popup has closed.
class UIPopup_TempAD : public UIPopup {
    COMPONENT(UIPopup_TempAD)

public:
    // Starts a fresh run on the open popup.
    void Set(std::function<void(bool isWatched)> onResult, bool isReward);

protected:
    void OnUIInit() override;
    void OnUICloseEnd() override;

private:
    Routine IRunAD(bool isReward);
    void OnRewardSuccessBtnClick();

    Handle<Slider> _slider;
    Handle<UIText> _text;
    Handle<UIButton> _rewardSuccessBtn;
    std::function<void(bool)> _closeAction;
    bool _isSucccess = false;
    Task<> _run;
};
