/*
 * Opens a dialog, waits until it closes and returns the index of the tapped button. The buttons
 * store their index in _choice before closing, and Ask reads it afterwards.
 */
#include "services/local/screens/UIPopup_LocalChoice.h"

#include "app/Util.h"
#include "ui/framework/UIManager.h"

REGISTER_COMPONENT(UIPopup_LocalChoice, UIPopup, _titleText, _choiceButtons)

Task<std::optional<size_t>> UIPopup_LocalChoice::Ask(std::string screenName, int titleIndex) {
    const Handle<UIPopup_LocalChoice> dialog = co_await UIManager::Inst->ShowStaticUI<UIPopup_LocalChoice>(
        std::move(screenName), E_UIDir::Common, E_UILayer::UI_Overlay, {{"Title", titleIndex}});
    // A destroyed dialog ends the wait too, and then counts as dismissed.
    co_await Until([dialog] { return !dialog || !dialog->IsOpened(); });
    co_return dialog ? dialog->_choice : std::nullopt;
}

void UIPopup_LocalChoice::OnUIInit() {
    UIPopup::OnUIInit();
    for (size_t i = 0; i < _choiceButtons.size(); ++i) {
        _choiceButtons[i]->SetListener(WhileOpened(this, [this, i] {
            _choice = i;
            CloseUI();
        }));
    }
}

void UIPopup_LocalChoice::OnUIOpen() {
    UIPopup::OnUIOpen();
    // Without this, dismissing a reopened dialog would return the choice made the time before.
    _choice.reset();
    if (int title; TryGetParam("Title", title)) Util::SetTextIndex(_titleText.Get(), title);
}
