/*
 * Runs the sign-in as a chain of replies: a button signs in with its provider, success asks for
 * the cloud's save, and Reconcile weighs that download against the device's data. The paths that
 * keep the device's save meet in SaveLoginData, and those that take the cloud's end in
 * CloudSave::Apply. The replies are bound to this popup, whose stored success action is needed at
 * the end.
 */
#include "ui/lobby/account/UIPopup_Main_AccountLogin.h"

#include "app/EditorUtil.h"
#include "data/TableManager.h"
#include "data/tables/Table_Config_Setting.h"
#include "services/Vaz_UserDB.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/account/CloudSave.h"
#include "ui/lobby/account/UIPopup_Main_AccountCompare.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Time.h"

REGISTER_COMPONENT(UIPopup_Main_AccountLogin, UIPopup, _googleLoginButton, _appleLoginButton, _editorOnlyArea,
                   _editorLoginButton)

void UIPopup_Main_AccountLogin::OnUIInit() {
    UIPopup::OnUIInit();
    SignInOnClick(*_googleLoginButton, Vaz_Auth::E_AuthType::Google);
    SignInOnClick(*_appleLoginButton, Vaz_Auth::E_AuthType::Apple);
    SignInOnClick(*_editorLoginButton, Vaz_Auth::E_AuthType::None);
    _editorOnlyArea->SetActive(EditorUtil::IsEditor());
}

void UIPopup_Main_AccountLogin::OnUIOpen() {
    _loginSuccessAction = GetParam<Action>("OnLoginSuccess");
    const std::string userId = Vaz_Auth::Inst->GetUID();
    _editorLoginButton->ButtonText()->SetString("에디터로 로그인" + (userId.empty() ? "" : "\nUID : " + userId));
}

void UIPopup_Main_AccountLogin::SignInOnClick(UIButton& button, Vaz_Auth::E_AuthType provider) {
    button.SetListener(WhileOpened(this, [this, provider] {
        Vaz_Auth::Inst->Login(provider, Bind(this, [this] { OnLoginSuccess(); }), OnLoginFail);
    }));
}

void UIPopup_Main_AccountLogin::OnLoginFail() {
    CloudSave::ShowFailure();
}

void UIPopup_Main_AccountLogin::OnLoginSuccess() {
    const auto onLoaded = [this](UserDataTexts download) { Reconcile(std::move(download)); };
    const auto onFailed = [this](Vaz_UserDB::FailException reason) {
        // A cloud without a save is no error here: the device's save is uploaded as its first.
        // Other reasons only show the toast, and nothing is replaced.
        if (reason == Vaz_UserDB::FailException::NoServerData) return SaveLoginData();
        CloudSave::ShowFailure();
    };
    Vaz_UserDB::Inst->LoadUserData(Bind(this, onLoaded), Bind(this, onFailed));
}

Task<> UIPopup_Main_AccountLogin::Reconcile(UserDataTexts download) {
    const UserDataManager& user = *UserDataManager::Inst;
    const int level = user.Account->CurrentLevel();
    // If TutorialEndLevel were 5, a device at level 4 would take the download without being asked,
    // and one at level 5 would go on to the comparison.
    if (level < TableManager::Config_Setting->TutorialEndLevel) co_return CloudSave::Apply(std::move(download));

    // An unreadable part would pass for a new player's, and the choice would be made on wrong figures.
    UserData_Account account;
    if (!account.ParseFromDictionary(user.Account->LocalKey(), download)) co_return CloudSave::ShowFailure();
    // Equal levels settle it before the goods are read, so a difference in gems or coins alone
    // does not bring up the choice.
    if (account.CurrentLevel() == level) co_return SaveLoginData();

    UserData_Goods goods;
    UserData_Time timer;
    if (!goods.ParseFromDictionary(user.Goods->LocalKey(), download) ||
        !timer.ParseFromDictionary(user.Timer->LocalKey(), download)) {
        co_return CloudSave::ShowFailure();
    }

    const Handle<UIPopup_Main_AccountCompare> comparison =
        co_await UIManager::Inst->ShowPopupUI<UIPopup_Main_AccountCompare>("UI_Popup_Main_AccountCompare",
                                                                           E_UIDir::Main);
    if (!comparison) co_return;
    // The account and goods are locals of this coroutine, which is enough because the rows read
    // them before SetElements returns. The download is copied into the cloud's action, since the
    // player picks after this coroutine has ended.
    comparison->SetElements({&account, &goods, timer.GetTime(TimeManager::TimerType::LastDBSaveTime)},
                            Bind(this, [this] { SaveLoginData(); }), [download] { CloudSave::Apply(download); });
}

void UIPopup_Main_AccountLogin::SaveLoginData() {
    Invoke(_loginSuccessAction);
    CloseUI();
    Vaz_UserDB::Inst->SaveUserData(Bind(this, [] { ShowAccountPopup(); }), [](auto) { CloudSave::ShowFailure(); });
}

void UIPopup_Main_AccountLogin::ShowAccountPopup() {
    UIManager::Inst->ShowPopupUI("UI_Popup_Main_Account", E_UIDir::Main);
}
