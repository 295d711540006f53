#pragma once

#include <memory>
#include <vector>

#include "services/backends/ISignInKits.h"

class LocalIdentityProvider;

// Shows the account chooser at every sign-in.
class LocalGoogleSignIn : public IGoogleSignInKit {
public:
    explicit LocalGoogleSignIn(std::shared_ptr<LocalIdentityProvider> provider) : _provider(std::move(provider)) {}

    Task<std::optional<std::string>> SignIn(SignInConfig config) override;
    // It remembers no account, so there is none to forget.
    void SignOut() override {}

private:
    std::shared_ptr<LocalIdentityProvider> _provider;
};

// Shows the account chooser once a run. Its accounts are the Google ones.
class LocalGameService : public IGameServiceKit {
public:
    explicit LocalGameService(std::shared_ptr<LocalIdentityProvider> provider) : _provider(std::move(provider)) {}

    void Activate(SignInConfig config, bool /*debugLog*/) override { _config = std::move(config); }
    bool IsAuthenticated() const override { return _account.has_value(); }
    Task<bool> Authenticate() override;
    std::string GetIdToken() override;

private:
    std::shared_ptr<LocalIdentityProvider> _provider;
    SignInConfig _config;
    std::optional<std::string> _account;
};

// Exists on the platform APPLE. The account of the last full login becomes the device's, which a quick login takes.
class LocalAppleSignIn : public IAppleSignInKit {
public:
    explicit LocalAppleSignIn(std::shared_ptr<LocalIdentityProvider> provider) : _provider(std::move(provider)) {}

    bool IsSupported() const override;
    void Update() override;
    Task<std::optional<AppleCredential>> QuickLogin(std::string nonce) override;
    Task<std::optional<AppleCredential>> Login(std::string nonce, bool requestEmail) override;

private:
    Task<std::optional<AppleCredential>> ReplyInUpdate(const std::string& account, std::string nonce);

    std::shared_ptr<LocalIdentityProvider> _provider;
    std::vector<std::function<void()>> _replies;
};
