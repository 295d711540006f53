#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"

// What the cloud calls itself and each kind of account.
namespace ProviderId {
inline constexpr const char* CLOUD = "cloud";
inline constexpr const char* GOOGLE = "google";
inline constexpr const char* APPLE = "apple";
inline constexpr const char* GAME_SERVICE = "game-service";
}  // namespace ProviderId

struct CloudUser {
    std::string userId;
    std::vector<std::string> providerIds;
    std::string email;

    bool operator==(const CloudUser&) const = default;
};

// A provider's proof that the player owns an account. Never log one.
struct Credential {
    std::string providerId;
    std::string idToken;
    std::string rawNonce;
    std::string accessToken;
};

// The cloud's users, of whom one can be signed in on this device, across restarts. A request that fails or is cancelled
// gives nothing, or false.
class ICloudAuth : public Object {
public:
    // Raised before the reply of the request that changed the user.
    Signal<> StateChanged;

    virtual std::optional<CloudUser> CurrentUser() const = 0;
    virtual Task<std::optional<CloudUser>> SignInWithCredential(Credential credential) = 0;
    // The cloud deals with the provider itself.
    virtual Task<std::optional<CloudUser>> SignInWithProvider(std::string providerId) = 0;
    virtual Task<bool> DeleteCurrentUser() = 0;
    virtual void SignOut() = 0;
};
