#pragma once

#include <memory>

#include "services/backends/ICloudAuth.h"

class LocalIdentityProvider;

// The cloud's users as files of the server folder, one to an account, made at its first sign-in. The device keeps which
// of them is signed in.
class LocalCloudAuth : public ICloudAuth {
public:
    explicit LocalCloudAuth(std::shared_ptr<LocalIdentityProvider> provider);

    std::optional<CloudUser> CurrentUser() const override;
    Task<std::optional<CloudUser>> SignInWithCredential(Credential credential) override;
    Task<std::optional<CloudUser>> SignInWithProvider(std::string providerId) override;
    Task<bool> DeleteCurrentUser() override;
    void SignOut() override;

private:
    struct Session {
        std::string providerId;
        std::string account;
        std::string userId;
    };

    std::shared_ptr<LocalIdentityProvider> _provider;
    std::optional<Session> _session;
};
