/*
 * Handles what popups share: the dim and close buttons lead to CloseUI, and enabling or disabling
 * the popup reports it to the UI manager.
 */
#include "ui/framework/UIPopup.h"

#include "ui/framework/UIManager.h"

REGISTER_COMPONENT(UIPopup, UIBase, _isDimBlock, Optional(_dimButton), Optional(_closeButton))

void UIPopup::OnClick_Dim() {
    if (!_isDimBlock) CloseUI();
}

void UIPopup::OnClick_Close() {
    CloseUI();
}

void UIPopup::OnUIInit() {
    // Both buttons are optional, so a popup may leave out either.
    if (_dimButton) _dimButton->SetListener([this] { OnClick_Dim(); });
    if (_closeButton) _closeButton->SetListener([this] { OnClick_Close(); });
}

void UIPopup::OnEnable() {
    if (UIManager::Inst) UIManager::Inst->OnPopupOpen(this);
}

void UIPopup::OnDisable() {
    if (UIManager::Inst) UIManager::Inst->OnPopupClosed(this);
}
