#pragma once

#include "ui/framework/UIPopup.h"

// A question with two answers; see UIManager::ShowYesOrNoPopup. The dim and the close button give neither.
class UIPopup_CommonYesNo : public UIPopup {
    COMPONENT(UIPopup_CommonYesNo)

    void OnUIInit() override;
    void OnUIOpen() override;
    void OnClick_Yes() { Answer(_yesAction); }
    void OnClick_No() { Answer(_noAction); }

    void SetUpButton(UIButton& button, std::string_view textKey, std::string_view colorKey) const;
    void Answer(Action action);

    Handle<UIText> _titleText;
    Handle<UIText> _contentText;
    Handle<UIButton> _yesButton;
    Handle<UIButton> _noButton;
    Action _yesAction;
    Action _noAction;
    bool _isCloseOnClick = false;
};
