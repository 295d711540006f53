/*
 * Signs the player in with Apple and hands the token, the raw nonce and the authorization code to
 * a callback. Init must come first: it takes the kit and starts the Pump that updates it every
 * frame, which a login relies on while it waits.
 */
#include "services/auth/VazAuth_Apple.h"

#include "engine/platform/Guid.h"
#include "engine/platform/Sha256.h"
#include "services/backends/Backends.h"

void VazAuth_Apple::Init(Component& host) {
    // Without support `_appleAuth` stays null: nothing is pumped, and AppleLogin answers with a
    // failure.
    if (!Backends::Inst->AppleSignIn->IsSupported()) return;
    _appleAuth = Backends::Inst->AppleSignIn.get();
    host.StartCoroutine(Pump());
}

Routine VazAuth_Apple::Pump() {
    while (_appleAuth) {
        _appleAuth->Update();
        co_await NextFrame();
    }
}

Task<> VazAuth_Apple::AppleLogin(OnAppleLoginDelegate onComplete) {
    _onAppleLogin = std::move(onComplete);

    // Each sign-in keeps its own pair, so that overlapping ones never match a token with the other's nonce.
    const std::string rawNonce = Guid::New().ToString();
    const std::string nonce = GenerateNonce(rawNonce);

    std::optional<AppleCredential> credential;
    // A credential of another kind than an Apple ID counts as none.
    const auto isUsable = [&] { return credential && credential->isAppleId; };
    if (_appleAuth) {
        // The quick way is tried first, and the full login, which also asks for the email, only if
        // that gave nothing usable.
        credential = co_await _appleAuth->QuickLogin(nonce);
        if (!isUsable()) credential = co_await _appleAuth->Login(nonce, /*requestEmail=*/true);
    }

    if (isUsable()) {
        Invoke(_onAppleLogin, true, credential->identityToken, rawNonce, credential->authorizationCode);
    } else {
        Invoke(_onAppleLogin, false, "", "", "");
    }
}

std::string VazAuth_Apple::GenerateNonce(std::string_view rawNonce) {
    return Sha256(rawNonce);
}
