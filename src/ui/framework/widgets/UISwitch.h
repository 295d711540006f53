#pragma once

#include "ui/framework/widgets/UIButton.h"

// An on/off toggle: a button, and one look for each state.
class UISwitch : public Component {
    COMPONENT(UISwitch)

public:
    bool IsOn = false;

    // Shows the state without telling anybody.
    void Set(bool isOn);

    // Told the new state after each click.
    void SetSwitchAction(std::function<void(bool)> action) { _onSwitch = std::move(action); }

protected:
    void OnCreate() override;

private:
    void OnClick();

    Handle<UIButton> _button;
    Handle<Node> _onObj;
    Handle<Node> _offObj;
    bool _isSet = false;
    std::function<void(bool)> _onSwitch;
};
