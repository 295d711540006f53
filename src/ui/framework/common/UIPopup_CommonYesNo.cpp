/*
 * Fills one reusable question popup from the parameters of each opening, and keeps the two actions
 * until a button is clicked. Both buttons end in Answer.
 */
#include "ui/framework/common/UIPopup_CommonYesNo.h"

REGISTER_COMPONENT(UIPopup_CommonYesNo, UIPopup, _titleText, _contentText, _yesButton, _noButton)

void UIPopup_CommonYesNo::OnUIInit() {
    UIPopup::OnUIInit();
    _yesButton->SetListener(WhileOpened(this, [this] { OnClick_Yes(); }));
    _noButton->SetListener(WhileOpened(this, [this] { OnClick_No(); }));
}

void UIPopup_CommonYesNo::OnUIOpen() {
    _titleText->SetString(GetParam<std::string>("TitleText"));
    _contentText->SetString(GetParam<std::string>("ContentText"));
    SetUpButton(*_yesButton, "YesText", "YesColor");
    SetUpButton(*_noButton, "NoText", "NoColor");
    _yesAction = GetParam<Action>("YesAction");
    _noAction = GetParam<Action>("NoAction");
    _isCloseOnClick = GetParam<bool>("IsCloseOnClick");
}

void UIPopup_CommonYesNo::SetUpButton(UIButton& button, std::string_view textKey, std::string_view colorKey) const {
    button.ButtonText()->SetString(GetParam<std::string>(textKey));
    if (E_ButtonColor color; TryGetParam(colorKey, color)) button.SetColor(color);
}

void UIPopup_CommonYesNo::Answer(Action action) {
    // Closing comes first, so the action finds this question already dismissed. `action` is a
    // copy: if it opens the popup again, the stored actions can be replaced without harming the
    // running one.
    if (_isCloseOnClick) CloseUI();
    Invoke(action);
}
