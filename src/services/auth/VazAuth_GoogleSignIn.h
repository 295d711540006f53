#pragma once

#include <functional>

#include "services/backends/ISignInKits.h"

// Gets the id token of a Google account that the player picks.
class VazAuth_GoogleSignIn : public Object {
public:
    void Init();
    Task<> Login(std::function<void(bool success, std::string idToken)> onGetToken);
    void LogOut();

private:
    SignInConfig _config;
};
