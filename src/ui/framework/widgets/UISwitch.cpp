/*
 * Flips the state on each click, swaps the two looks and then reports it.
 */
#include "ui/framework/widgets/UISwitch.h"

REGISTER_COMPONENT(UISwitch, Component, _button, _onObj, _offObj, IsOn)

void UISwitch::Set(bool isOn) {
    _isSet = true;
    _onObj->SetActive(isOn);
    _offObj->SetActive(!isOn);
    IsOn = isOn;
}

void UISwitch::OnCreate() {
    // A state set before creation wins over the authored one.
    if (!_isSet) Set(IsOn);
    _button->SetListener([this] { OnClick(); });
}

void UISwitch::OnClick() {
    Set(!IsOn);
    Invoke(_onSwitch, IsOn);
}
