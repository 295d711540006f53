#pragma once

#include "services/VazBase.h"
#include "services/backends/ICloud.h"
#include "services/backends/ICloudAuth.h"

// The game's link to the cloud: its signed-in user, its remote configuration and its analytics. When start-up finds the
// cloud unavailable it stays so for the run: sign-ins fail, look-ups find nothing and events are dropped.
class Vaz_Cloud : public VazBase<Vaz_Cloud> {
public:
    static constexpr const char* NAME = "Vaz_Cloud";

    // Null when the sign-in failed or was cancelled.
    using OnSignIn = std::function<void(const CloudUser*)>;

    // Never fails. The remote values become readable a moment after it ends.
    Task<> Init();
    Task<> FetchRemote();

    ICloudAuth* Auth() const { return _auth; }
    const CloudUser* User() const { return _user ? &*_user : nullptr; }

    // When these give false the value is "", false, and -1 for an absent integer or 0 for an unreadable one.
    bool TryGetRemoteValueStr(std::string_view key, std::string& text) const;
    bool TryGetRemoteValueInt(std::string_view key, int& value) const;
    bool TryGetRemoteValueBool(std::string_view key, bool& value) const;

    void LogEvent(const std::string& name, const EventParams& parameters = {});

    // Each shows the small loading indicator until its reply.
    void Auth_Google(std::string googleIdToken, OnSignIn onComplete);
    void Auth_Apple_AOS(OnSignIn onComplete);
    void Auth_Apple_IOS(std::string appleIdToken, std::string rawNonce, std::string accessToken, OnSignIn onComplete);
    // Calls nothing when nobody is signed in.
    Task<> Auth_Delete(Action onSuccess, Action onFail);

private:
    void AuthStateChanged();
    Task<> ActivateRemote();
    void SignIn(Credential credential, OnSignIn onComplete);
    // `asksPlayer`: the request shows the provider's own screens, where the player may take as long as they like and
    // can always cancel, so it is not given up on.
    Task<> AwaitSignIn(Task<std::optional<CloudUser>> request, OnSignIn onComplete, bool asksPlayer = false);

    Handle<ICloudAuth> _auth;
    std::optional<CloudUser> _user;
    RemoteValues _remoteConfigs;
};
