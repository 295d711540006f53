/*
 * Looks colours up in the loaded lists by linear search, so when a key or preset occurs twice the
 * first entry wins, and a miss gives a fallback instead of an error.
 */
#include "app/ColorManager.h"

#include <algorithm>

REGISTER_COMPONENT(ColorManager, Component, _colorData, _textColorData, _buttonColorData, _defaultColor,
                   _defaultButtonColor)

Color ColorManager::GetColor(std::string_view key) const {
    const auto found = std::ranges::find(_colorData, key, &ColorData::key);
    return found == _colorData.end() ? Color::White() : found->color;
}

Color ColorManager::GetTextColor(E_TextColor InType) const {
    const auto found = std::ranges::find(_textColorData, InType, &TextPreset::preset);
    return found == _textColorData.end() ? _defaultColor : found->color;
}

// The reference points into the palette itself, at the list entry or at the default, so it must
// not be kept beyond the palette or a change to the list.
const ColorManager::ColorData_Button& ColorManager::GetButtonColor(E_ButtonColor InType) const {
    const auto found = std::ranges::find(_buttonColorData, InType, &ButtonPreset::preset);
    return found == _buttonColorData.end() ? _defaultButtonColor : *found;
}
