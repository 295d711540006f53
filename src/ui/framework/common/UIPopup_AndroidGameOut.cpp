/*
 * Wires the two answers once at init: one asks the engine to quit, the other only closes the
 * popup.
 */
#include "ui/framework/common/UIPopup_AndroidGameOut.h"

#include "engine/Engine.h"

REGISTER_COMPONENT(UIPopup_AndroidGameOut, UIPopup, _quitButton, _continueButton)

void UIPopup_AndroidGameOut::OnUIInit() {
    UIPopup::OnUIInit();
    _quitButton->SetListener([] { Engine::Get().RequestQuit(); });
    _continueButton->SetListener([this] { CloseUI(); });
}
