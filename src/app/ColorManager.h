#pragma once

#include "app/ScriptableBase.h"
#include "data/Enums.h"

// The palette: the colours behind the presets of texts and buttons. It is loaded late in start-up, so what shows before
// then can use no preset.
class ColorManager : public ScriptableBase<ColorManager> {
    COMPONENT(ColorManager)

public:
    static constexpr const char* ASSET_NAME = "LocalColorManager";
    static constexpr const char* WHITE = "WHITE";

    struct ColorData {
        std::string key;
        Color color;
        FIELDS(key, color);
    };

    struct ColorData_Button {
        Color BG;
        Color Outline;
        Color Shadow;
        Color PriceBG;
        FIELDS(BG, Outline, Shadow, PriceBG);
    };

    // White for an unknown key.
    Color GetColor(std::string_view key) const;

    // The palette's defaults for a preset that it lacks.
    Color GetTextColor(E_TextColor InType) const;
    const ColorData_Button& GetButtonColor(E_ButtonColor InType) const;

private:
    struct TextPreset {
        E_TextColor preset{};
        Color color;
        FIELDS(preset, color);
    };

    struct ButtonPreset : ColorData_Button {
        E_ButtonColor preset{};
        FIELDS(preset, BG, Outline, Shadow, PriceBG);
    };

    std::vector<ColorData> _colorData;
    std::vector<TextPreset> _textColorData;
    std::vector<ButtonPreset> _buttonColorData;
    Color _defaultColor;
    ColorData_Button _defaultButtonColor;
};
