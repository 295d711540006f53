#pragma once

#include "ui/framework/UIPopup.h"

// Sells cooking time to a season machine, which goes on cooking meanwhile: half an hour for an advertisement, or all
// that is left for gems. The machine reports the time left at each step, and closes the popup when the dish is cooked.
class UIPopup_GameCookTime : public UIPopup {
    COMPONENT(UIPopup_GameCookTime)

public:
    // Told the seconds to add, never more than are left. Each open forgets it.
    void SetSuccessAction(std::function<void(float)> action) { _successAction = std::move(action); }
    void UpdateLeftTime(float secondsLeft);

protected:
    void OnUIOpen() override;

private:
    void SetADButton();
    void SetGemButton();
    void Skip(float seconds);

    Handle<UIText> _timeText;
    Handle<UIButton> _gemButton;
    Handle<UIButton> _adButton;

    int _currentGemPrice = -1;
    float _secondsLeft = 0;
    std::function<void(float)> _successAction;
};
