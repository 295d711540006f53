#pragma once

#include "services/VazBase.h"
#include "services/auth/VazAuth_Apple.h"
#include "services/auth/VazAuth_GPGS.h"
#include "services/auth/VazAuth_GoogleSignIn.h"

struct CloudUser;

// Signs the player in: a provider gives a token, which the cloud exchanges for a user. The game never requires it.
// Development mode replaces all of that with two preferences. Callbacks may be empty, and are kept: Bind them.
class Vaz_Auth : public VazBase<Vaz_Auth> {
public:
    static constexpr const char* NAME = "Vaz_Auth";

    NESTED_ENUM(E_AuthType, int32_t, None, GPGS_Google, Google, Apple);

    VazAuth_GoogleSignIn GoogleSign;
    VazAuth_Apple Apple;
    VazAuth_GPGS GPGS;

    // Whether anybody has signed in during this run, even if they have signed out since.
    bool IsLoggedInAfterOpen = false;

    void Init();

    bool IsLoggedIn() const;
    // Empty when nobody is signed in.
    std::string GetUID() const;
    bool IsEditorUIDLiveUser() const { return false; }
    E_AuthType GetCurrentProviderType() const;

    // A second call takes over the reply of the first.
    void Login(E_AuthType type, Action onSuccess, Action onFail);
    // Has the signed-in player prove it again. Picking another account signs out and fails.
    void ReLogin(Action onSuccess, Action onFail);
    void LogOut();
    // Deletes the user after a ReLogin. The cloud save stays.
    void DeleteAccount(Action onSuccess, Action onFail);

private:
    void Login_Google();
    void Login_GPGS_Google();
    void Login_Apple();
    void Login_Apple_IOS();
    void Login_Apple_AOS();
    std::function<void(const CloudUser*)> LoginEndCallback();
    void OnLoginEnd(const CloudUser* user);

    Action _onLoginSuccess;
    Action _onLoginFail;
};
