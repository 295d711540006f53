#pragma once

#include <optional>

#include "ui/framework/UIPopup.h"

// A dialog that a phone's system would show above the game: the player taps one of its buttons or dismisses it. The
// account chooser and the review prompt are two prefabs of it.
class UIPopup_LocalChoice : public UIPopup {
    COMPONENT(UIPopup_LocalChoice)

public:
    // Gives the button's place in the prefab, once the dialog has closed.
    static Task<std::optional<size_t>> Ask(std::string screenName, int titleIndex);

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    Handle<UIText> _titleText;
    std::vector<Handle<UIButton>> _choiceButtons;
    std::optional<size_t> _choice;
};
