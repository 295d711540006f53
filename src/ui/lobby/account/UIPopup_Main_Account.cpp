/*
 * Connects the account page's buttons to the sign-in service, the cloud's storage and the
 * clipboard. The listeners are set in OnUIInit, while each opening refreshes the id and the
 * provider's mark, which may differ by then. Saving may first pass through a renewed sign-in, and
 * then stamps the time and uploads.
 */
#include "ui/lobby/account/UIPopup_Main_Account.h"

#include "app/TimeManager.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Platform.h"
#include "services/Vaz_Auth.h"
#include "services/Vaz_UserDB.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/account/CloudSave.h"

namespace {

constexpr int SAVED_STRING = 1313;

}  // namespace

REGISTER_COMPONENT(UIPopup_Main_Account, UIPopup, _uidText, _uidCopyButton, _logoutSprite_Google, _logoutSprite_Apple,
                   _logOutButton, _logOutBtnImage, _saveButton, _loadButton, _deleteButton)

void UIPopup_Main_Account::OnUIInit() {
    UIPopup::OnUIInit();
    _uidCopyButton->SetListener([this] { OnClick_Copy(); });
    _logOutButton->SetListener(WhileOpened(this, [this] { OnClick_LogOut(); }));
    _saveButton->SetListener(WhileOpened(this, OnClick_Save));
    _loadButton->SetListener(WhileOpened(this, [this] { OnClick_Load(); }));
    _deleteButton->SetListener(WhileOpened(this, OnClick_Delete));
}

void UIPopup_Main_Account::OnUIOpen() {
    _uidText->SetString(Vaz_Auth::Inst->GetUID());

    const Vaz_Auth::E_AuthType provider = Vaz_Auth::Inst->GetCurrentProviderType();
    // A provider other than these two leaves the mark null, which hides the image instead of
    // showing it without a sprite.
    const Sprite* mark = nullptr;
    if (provider == Vaz_Auth::E_AuthType::Google) mark = _logoutSprite_Google;
    if (provider == Vaz_Auth::E_AuthType::Apple) mark = _logoutSprite_Apple;
    _logOutBtnImage->SetSprite(mark);
    _logOutBtnImage->SetActive(mark != nullptr);
}

void UIPopup_Main_Account::OnClick_Copy() {
    Platform::Get().GetDesktop().SetClipboard(_uidText->GetText());
}

void UIPopup_Main_Account::OnClick_LogOut() {
    Vaz_Auth::Inst->LogOut();
    CloseUI();
}

void UIPopup_Main_Account::OnClick_Save() {
    if (Vaz_Auth::Inst->IsLoggedInAfterOpen) return SaveProcess();
    // The upload waits for the renewed sign-in to succeed. SaveProcess is static, so it does not
    // need this popup when the reply comes.
    Vaz_Auth::Inst->ReLogin(SaveProcess, CloudSave::ShowFailure);
}

void UIPopup_Main_Account::SaveProcess() {
    // Stamped first, so that the uploaded document carries its own date.
    const DateTime previous = TimeManager::Inst->GetLastDBSaveTime();
    TimeManager::Inst->SaveLastDBSaveTime();

    // The earlier time is captured by value before the new stamp replaces it. Without handing it
    // back, a failed upload would leave the device with the date of a save that was never stored.
    const auto onFailed = [previous](Vaz_UserDB::FailException) {
        TimeManager::Inst->SaveLastDBSaveTimeOnFail(previous);
        CloudSave::ShowFailure();
    };
    Vaz_UserDB::Inst->SaveUserData([] { UIManager::Inst->ShowToastMessage(SAVED_STRING); }, onFailed);
}

void UIPopup_Main_Account::OnClick_Load() {
    // Bound, so that a late reply cannot replace the save once the lobby has been left.
    Vaz_UserDB::Inst->LoadUserData(Bind(this, [](UserDataTexts download) { CloudSave::Apply(std::move(download)); }),
                                   [](auto) { CloudSave::ShowFailure(); });
}

void UIPopup_Main_Account::OnClick_Delete() {
    UIManager::Inst->ShowPopupUI("UI_Popup_Main_AccountDelete", E_UIDir::Main);
}
