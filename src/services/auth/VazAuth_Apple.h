#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "services/backends/ISignInKits.h"

class Component;

// Gets the identity token of an Apple account, on devices that have the kit. The kit sees only the hash of a fresh
// nonce and the cloud gets the nonce itself, so a stolen token is of no use.
class VazAuth_Apple : public Object {
public:
    using OnAppleLoginDelegate =
        std::function<void(bool success, std::string idToken, std::string rawNonce, std::string authCode)>;

    // The kit is pumped for as long as `host` is shown.
    void Init(Component& host);
    Task<> AppleLogin(OnAppleLoginDelegate onComplete);

    static std::string GenerateNonce(std::string_view rawNonce);

private:
    Routine Pump();

    Handle<IAppleSignInKit> _appleAuth;
    OnAppleLoginDelegate _onAppleLogin;
};
