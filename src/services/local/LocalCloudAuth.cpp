/*
 * Signs players in by trading a credential's token for an account name and looking up, or
 * creating, the user id in that account's file. The session is held in memory and mirrored in a
 * file of the device, which the constructor checks against the account file before it restores the
 * user. Both ways of signing in end in the same method. StateChanged is raised once the session
 * has its new value, so listeners that ask for the current user get the new answer.
 */
#include "services/local/LocalCloudAuth.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Guid.h"
#include "services/local/LocalIdentityProvider.h"
#include "services/local/LocalServer.h"

using namespace LocalServer;

namespace {

std::filesystem::path SessionFile() {
    return DeviceFolder() / "session.json";
}

// Empty for names that could lead out of the folder.
std::filesystem::path AccountFile(const std::string& providerId, const std::string& account) {
    const std::string name = fmt::format("{}-{}.json", providerId, account);
    return Files::IsPlainName(name) ? Folder() / "accounts" / name : std::filesystem::path();
}

std::string UserIdOf(const std::string& providerId, const std::string& account) {
    return TextOf(ReadObject(AccountFile(providerId, account)), "userId");
}

}  // namespace

LocalCloudAuth::LocalCloudAuth(std::shared_ptr<LocalIdentityProvider> provider) : _provider(std::move(provider)) {
    // Without a stored session the three texts come out empty, and nobody is signed in.
    const Json stored = ReadObject(SessionFile());
    const Session session{TextOf(stored, "provider"), TextOf(stored, "account"), TextOf(stored, "userId")};

    // Another device may have deleted the user since.
    if (!session.userId.empty() && session.userId == UserIdOf(session.providerId, session.account)) _session = session;
}

std::optional<CloudUser> LocalCloudAuth::CurrentUser() const {
    if (!_session) return std::nullopt;
    return CloudUser{_session->userId, {ProviderId::CLOUD, _session->providerId}, _session->account + "@example.com"};
}

Task<std::optional<CloudUser>> LocalCloudAuth::SignInWithCredential(Credential credential) {
    if (!co_await Answers("auth.signin")) co_return std::nullopt;
    const std::optional<std::string> account = _provider->Redeem(credential);
    if (!account) co_return std::nullopt;

    Session session{credential.providerId, *account, UserIdOf(credential.providerId, *account)};
    if (session.userId.empty()) {
        // A new id in place of a record that only cannot be read would cut the account off from its save.
        const std::filesystem::path file = AccountFile(session.providerId, session.account);
        session.userId = Guid::New().ToDigits();
        if (Files::Exists(file) || !Write(file, {{"userId", session.userId}})) co_return std::nullopt;
    }
    const Json stored = {{"provider", session.providerId}, {"account", session.account}, {"userId", session.userId}};
    // The file is written before the session is replaced, so a failure here leaves the previous
    // user signed in. The account file stays, and the next attempt finds the same user id in it.
    if (!Write(SessionFile(), stored)) co_return std::nullopt;

    _session = session;
    StateChanged.Raise();
    co_return CurrentUser();
}

Task<std::optional<CloudUser>> LocalCloudAuth::SignInWithProvider(std::string providerId) {
    const auto account = co_await LocalIdentityProvider::AskForAccount(providerId, "signin." + providerId);
    if (!account) co_return std::nullopt;
    // The token is issued without a nonce and redeemed in the same request, after a second wait
    // under "auth.signin".
    co_return co_await SignInWithCredential({providerId, _provider->Issue(providerId, *account)});
}

Task<bool> LocalCloudAuth::DeleteCurrentUser() {
    const std::optional<CloudUser> user = CurrentUser();
    // The user is compared after the wait, so that a switch of accounts in the meantime does not
    // delete the wrong one.
    if (!co_await Answers("auth.delete") || !user || user != CurrentUser()) co_return false;
    // The account file goes first. Should the session file then remain, the next start finds no
    // matching user id and ignores it.
    if (!Files::Delete(AccountFile(_session->providerId, _session->account))) co_return false;
    Files::Delete(SessionFile());
    _session.reset();
    StateChanged.Raise();
    co_return true;
}

void LocalCloudAuth::SignOut() {
    if (const Outcome deleted = Files::Delete(SessionFile()); !deleted)
        Log::Warning("[Local server] {}", deleted.error);
    _session.reset();

    // Signing out needs no server, and whoever asked must not go on to act as the user who has left.
    StateChanged.Raise();
}
