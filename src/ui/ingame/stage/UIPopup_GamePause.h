#pragma once

#include "ui/ingame/boosts/AutoBoostPopup.h"

class UISwitch;

// Holds the stage, and offers the sound switches, the way out and further auto boosts. The picked boosts start when it
// has closed, whatever closed it.
class UIPopup_GamePause : public AutoBoostPopup {
    COMPONENT(UIPopup_GamePause)

public:
    bool IsStopGameOnOpen() const override { return true; }

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    void OnUICloseEnd() override;
    void OnClickBoost(BoostElement* slot) override;
    void RefreshBoost(BoostElement* slot) override;

private:
    void SetSoundToggle();
    void OnSwitch_BGM(bool isOn);
    void OnSwitch_SFX(bool isOn);
    void OnClick_Exit();
    void OnClick_Resume() { CloseUI(); }

    Handle<UIText> _titleText;
    Handle<UISwitch> _bgmSwitch;
    Handle<UISwitch> _sfxSwitch;
    Handle<UIButton> _exitButton;
    Handle<UIButton> _resumeButton;
};
