/*
 * Checks the typed text against the configured word and, on a match, has the sign-in service
 * delete the account. The device's data is deleted only after that has succeeded, and then the
 * lobby reloads; a failure shows the common toast and keeps the data.
 */
#include "ui/lobby/account/UIPopup_Main_AccountDelete.h"

#include "data/TableManager.h"
#include "data/tables/Table_Config_Setting.h"
#include "services/Vaz_Auth.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/account/CloudSave.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr int WRONG_WORD_STRING = 1316;

}  // namespace

REGISTER_COMPONENT(UIPopup_Main_AccountDelete, UIPopup, _wordText, _deleteInputField, _confirmButton, _cancelButton)

void UIPopup_Main_AccountDelete::OnUIInit() {
    UIPopup::OnUIInit();
    _confirmButton->SetListener(WhileOpened(this, [this] { OnClick_Confirm(); }));
    _cancelButton->SetListener([this] { OnClick_Cancel(); });
}

void UIPopup_Main_AccountDelete::OnUIOpen() {
    _wordText->SetString(TableManager::Config_Setting->AccountDeletWord);
    _deleteInputField->SetText("");
}

void UIPopup_Main_AccountDelete::OnClick_Confirm() {
    const std::string& typed = _deleteInputField->GetText();
    // The empty check keeps an untouched field from matching a blank configured word.
    if (!typed.empty() && typed == TableManager::Config_Setting->AccountDeletWord) return DeleteProcess();
    UIManager::Inst->ShowToastMessage(WRONG_WORD_STRING);
}

void UIPopup_Main_AccountDelete::DeleteProcess() {
    const auto startOver = [] {
        UserDataManager::Inst->DeleteLocalData();
        // The reply may come when no lobby is loaded.
        if (MainScene::Inst) MainScene::Inst->ReLoadScene();
    };
    Vaz_Auth::Inst->DeleteAccount(startOver, CloudSave::ShowFailure);
}
