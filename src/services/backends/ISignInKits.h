#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"

// The device's ways of asking the player for an account. Each ends in a token that the cloud takes; a request that
// fails or is cancelled gives nothing, or false.

struct SignInConfig {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool useGameSignIn = false;
};

class IGoogleSignInKit : public Object {
public:
    // Gives the id token.
    virtual Task<std::optional<std::string>> SignIn(SignInConfig config) = 0;
    virtual void SignOut() = 0;
};

class IGameServiceKit : public Object {
public:
    virtual void Activate(SignInConfig config, bool debugLog) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual Task<bool> Authenticate() = 0;
    virtual std::string GetIdToken() = 0;
};

struct AppleCredential {
    bool isAppleId = false;
    std::string identityToken;
    std::string authorizationCode;
};

class IAppleSignInKit : public Object {
public:
    virtual bool IsSupported() const = 0;
    // Replies are handed over only in here.
    virtual void Update() = 0;
    // Without asking the player, which works only for an account that has signed in before.
    virtual Task<std::optional<AppleCredential>> QuickLogin(std::string nonce) = 0;
    virtual Task<std::optional<AppleCredential>> Login(std::string nonce, bool requestEmail) = 0;
};
