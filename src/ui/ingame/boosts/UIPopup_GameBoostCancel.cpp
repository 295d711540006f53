/*
 * Offers two ways out of the popup: staying just closes it, while cancelling first runs the action
 * given by the opener.
 */
#include "ui/ingame/boosts/UIPopup_GameBoostCancel.h"

#include "app/Util.h"
#include "ui/framework/widgets/UIText.h"

REGISTER_COMPONENT(UIPopup_GameBoostCancel, UIPopup, _titleText, _contentText, _stayButton, _cancelButton, _icon)

void UIPopup_GameBoostCancel::OnUIInit() {
    UIPopup::OnUIInit();
    _stayButton->SetListener([this] { OnClick_Stay(); });
    // Tied to the popup being open, so that a tap after closing does not run the action again.
    _cancelButton->SetListener(WhileOpened(this, [this] { OnClick_Cancel(); }));
}

void UIPopup_GameBoostCancel::OnUIOpen() {
    TryGetParam("CancelAction", _cancelAction);
    if (std::string icon; TryGetParam("Icon", icon))
        Util::SetSprite(_icon, ResourceManager::E_Atlas::Icon_Common, icon);
}

void UIPopup_GameBoostCancel::OnClick_Stay() {
    CloseUI();
}

void UIPopup_GameBoostCancel::OnClick_Cancel() {
    Invoke(_cancelAction);
    CloseUI();
}
