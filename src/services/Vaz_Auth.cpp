/*
 * Signs in by stages: a provider object yields a token or a refusal, Vaz_Cloud turns the token
 * into a user, and OnLoginEnd calls one of two stored callbacks. Apple sign-in on the GOOGLE
 * platform skips the first stage and goes straight to the cloud. Login stores the callbacks before
 * it starts a provider, and there is one pair for all routes. Outside the editor, who is signed in
 * is asked of Vaz_Cloud each time and not kept here.
 */
#include "services/Vaz_Auth.h"

#include "app/ManagerRoot.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "services/Vaz_Cloud.h"
#include "ui/lobby/MainScene.h"

namespace {

constexpr const char* EDITOR_LOGIN_KEY = "EditorAuth_LogIn";
constexpr const char* EDITOR_UID_KEY = "EditorAuth_UID";

Preferences& Prefs() {
    return Platform::Get().GetPreferences();
}

// The main scene's user_UID wins if it is set. Otherwise an id of EDITOR_ and eight digits is made
// once and kept in the preferences, so later runs get the same one until DeleteAccount removes it.
std::string EditorUID() {
    if (MainScene::Inst && !MainScene::Inst->user_UID.empty()) return MainScene::Inst->user_UID;
    if (Prefs().GetString(EDITOR_UID_KEY).empty()) {
        Prefs().SetString(EDITOR_UID_KEY, "EDITOR_" + Guid::New().ToDigits().substr(0, 8));
    }
    return Prefs().GetString(EDITOR_UID_KEY);
}

}  // namespace

void Vaz_Auth::Init() {
    if (EditorUtil::IsEditor()) return;
    GoogleSign.Init();
    GPGS.Init();
    Apple.Init(*this);
}

bool Vaz_Auth::IsLoggedIn() const {
    return EditorUtil::IsEditor() ? Prefs().GetInt(EDITOR_LOGIN_KEY) == 1 : Vaz_Cloud::Inst->User() != nullptr;
}

std::string Vaz_Auth::GetUID() const {
    if (EditorUtil::IsEditor()) return EditorUID();
    const CloudUser* user = Vaz_Cloud::Inst->User();
    return user ? user->userId : "";
}

// A user can have several providers, and the first in the cloud's list that is known here decides:
// Apple before Google gives Apple. A list with no known provider gives None, as does having no
// user.
Vaz_Auth::E_AuthType Vaz_Auth::GetCurrentProviderType() const {
    const CloudUser* user = Vaz_Cloud::Inst->User();
    if (!user) return E_AuthType::None;
    for (const std::string& provider : user->providerIds) {
        if (provider == ProviderId::GOOGLE) return E_AuthType::Google;
        if (provider == ProviderId::APPLE) return E_AuthType::Apple;
        if (provider == ProviderId::GAME_SERVICE) return E_AuthType::GPGS_Google;
    }
    return E_AuthType::None;
}

void Vaz_Auth::Login(E_AuthType type, Action onSuccess, Action onFail) {
    _onLoginSuccess = std::move(onSuccess);
    _onLoginFail = std::move(onFail);
    if (EditorUtil::IsEditor()) {
        Prefs().SetInt(EDITOR_LOGIN_KEY, 1);
        return Invoke(_onLoginSuccess);
    }

    switch (type) {
        case E_AuthType::Apple:
            return Login_Apple();
        case E_AuthType::Google:
            return Login_Google();
        case E_AuthType::GPGS_Google:
            return Login_GPGS_Google();
        // ReLogin arrives here when nobody is signed in or the provider is unknown, and so ends in
        // its onFail.
        case E_AuthType::None:
            return Invoke(_onLoginFail);
    }
}

void Vaz_Auth::ReLogin(Action onSuccess, Action onFail) {
    // What follows overwrites or deletes something of the user's, so it must not land on another account.
    const auto onSignedIn = [this, expected = GetUID(), onSuccess, onFail] {
        // The expected id was captured before Login began, because afterwards GetUID answers for
        // whoever has just signed in. On a mismatch the sign-out comes first, so onFail already
        // finds the other account gone.
        if (GetUID() == expected) return Invoke(onSuccess);
        LogOut();
        Invoke(onFail);
    };
    Login(GetCurrentProviderType(), onSignedIn, onFail);
}

void Vaz_Auth::LogOut() {
    if (EditorUtil::IsEditor()) return Prefs().SetInt(EDITOR_LOGIN_KEY, 0);
    ICloudAuth* auth = Vaz_Cloud::Inst->Auth();
    if (!auth) return;
    // The provider is read from the cloud's user, so this must happen before SignOut takes that
    // user away.
    if (GetCurrentProviderType() == E_AuthType::Google) GoogleSign.LogOut();
    auth->SignOut();
}

void Vaz_Auth::DeleteAccount(Action onSuccess, Action onFail) {
    if (EditorUtil::IsEditor()) {
        Prefs().DeleteKey(EDITOR_UID_KEY);
        Prefs().SetInt(EDITOR_LOGIN_KEY, 0);
        return Invoke(onSuccess);
    }
    // Deletion starts only after the same user has signed in again; a refusal or another account
    // goes to onFail with nothing deleted.
    ReLogin([onSuccess, onFail] { Vaz_Cloud::Inst->Auth_Delete(onSuccess, onFail); }, onFail);
}

void Vaz_Auth::Login_Google() {
    GoogleSign.Login([this](bool success, std::string idToken) {
        if (!success) return Invoke(_onLoginFail);
        Vaz_Cloud::Inst->Auth_Google(std::move(idToken), LoginEndCallback());
    });
}

// The callback carries only a flag, so the token is fetched from GPGS afterwards. From there the
// route is that of Login_Google.
void Vaz_Auth::Login_GPGS_Google() {
    GPGS.GoogleLogin([this](bool success) {
        if (!success) return Invoke(_onLoginFail);
        Vaz_Cloud::Inst->Auth_Google(GPGS.GetGoogleIDToken(), LoginEndCallback());
    });
}

void Vaz_Auth::Login_Apple() {
    switch (ManagerRoot::CurrentPlatform()) {
        case E_VazPlatform::APPLE:
            return Login_Apple_IOS();
        case E_VazPlatform::GOOGLE:
            return Login_Apple_AOS();
        default:
            return Invoke(_onLoginFail);
    }
}

// The nonce travels with the token to the cloud, and authCode is handed over as Auth_Apple_IOS's
// accessToken.
void Vaz_Auth::Login_Apple_IOS() {
    Apple.AppleLogin([this](bool success, std::string idToken, std::string rawNonce, std::string authCode) {
        if (!success) return Invoke(_onLoginFail);
        Vaz_Cloud::Inst->Auth_Apple_IOS(std::move(idToken), std::move(rawNonce), std::move(authCode),
                                        LoginEndCallback());
    });
}

void Vaz_Auth::Login_Apple_AOS() {
    Vaz_Cloud::Inst->Auth_Apple_AOS(LoginEndCallback());
}

// Each cloud request gets this as its last step, so all providers finish in OnLoginEnd.
std::function<void(const CloudUser*)> Vaz_Auth::LoginEndCallback() {
    return Bind(this, [this](const CloudUser* user) { OnLoginEnd(user); });
}

// A null user stands for any failure, whether a refusal, a timeout or no cloud at all. The flag is
// set first, so that the success callback can already read it.
void Vaz_Auth::OnLoginEnd(const CloudUser* user) {
    if (user) IsLoggedInAfterOpen = true;
    Invoke(user ? _onLoginSuccess : _onLoginFail);
}
