#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "services/backends/ICloudAuth.h"

// The authority behind the test accounts. It gives the kits tokens and tells the cloud whose they are. A token is
// random, good for one sign-in and never written anywhere.
class LocalIdentityProvider {
public:
    // Shows the account chooser, unless the operation is set to fail. Gives the account's name.
    static Task<std::optional<std::string>> AskForAccount(std::string providerId, std::string operation);

    // A token that is issued for a nonce is good only together with the text whose hash that nonce is.
    std::string Issue(std::string providerId, std::string account, std::string nonce = {});
    std::optional<std::string> Redeem(const Credential& credential);

private:
    struct Grant {
        std::string providerId;
        std::string account;
        std::string nonce;
    };

    std::map<std::string, Grant> _grants;
};
