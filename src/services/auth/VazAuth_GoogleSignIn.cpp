/*
 * Runs the Google sign-in with the settings that Init prepares, so Init must come before Login. A
 * sign-in that yields no token reaches the callback as false with an empty text.
 */
#include "services/auth/VazAuth_GoogleSignIn.h"

#include "data/Define.h"
#include "services/backends/Backends.h"

void VazAuth_GoogleSignIn::Init() {
    _config = {.webClientId = VAZ::Define::GOOGLE_WEB_CLIENT_ID, .requestEmail = true, .requestIdToken = true};
}

Task<> VazAuth_GoogleSignIn::Login(std::function<void(bool, std::string)> onGetToken) {
    const std::optional<std::string> token = co_await Backends::Inst->GoogleSignIn->SignIn(_config);
    Invoke(onGetToken, token.has_value(), token.value_or(""));
}

void VazAuth_GoogleSignIn::LogOut() {
    Backends::Inst->GoogleSignIn->SignOut();
}
