/*
 * Answers sign-in requests from accounts picked in a chooser and has LocalIdentityProvider issue
 * the tokens. Google sign-in asks and issues in one call, while the game service keeps its account
 * so that a token can be fetched later. Apple sign-in also keeps the chosen account in a device
 * file for quick logins, and hands its results over through a queue that Update empties, so an
 * Apple login finishes only if Update keeps being called.
 */
#include "services/local/LocalSignInKits.h"

#include <nlohmann/json.hpp>

#include "app/ManagerRoot.h"
#include "engine/platform/Guid.h"
#include "services/local/LocalIdentityProvider.h"
#include "services/local/LocalServer.h"

namespace {

std::filesystem::path AppleAccountFile() {
    return LocalServer::DeviceFolder() / "apple_account.json";
}

}  // namespace

Task<std::optional<std::string>> LocalGoogleSignIn::SignIn(SignInConfig config) {
    const auto account = co_await LocalIdentityProvider::AskForAccount(ProviderId::GOOGLE, "signin.google");
    if (!account || !config.requestIdToken) co_return std::nullopt;
    co_return _provider->Issue(ProviderId::GOOGLE, *account);
}

Task<bool> LocalGameService::Authenticate() {
    _account = co_await LocalIdentityProvider::AskForAccount(ProviderId::GAME_SERVICE, "signin.game");
    co_return IsAuthenticated();
}

std::string LocalGameService::GetIdToken() {
    // The token is empty until Activate has asked for ID tokens and Authenticate has obtained an
    // account.
    return _account && _config.requestIdToken ? _provider->Issue(ProviderId::GOOGLE, *_account) : "";
}

bool LocalAppleSignIn::IsSupported() const {
    return ManagerRoot::CurrentPlatform() == E_VazPlatform::APPLE;
}

void LocalAppleSignIn::Update() {
    // The queue is emptied before the replies run, so one that leads to another login adds to a
    // new vector, not to the one being walked.
    for (const auto& reply : std::exchange(_replies, {})) reply();
}

Task<std::optional<AppleCredential>> LocalAppleSignIn::QuickLogin(std::string nonce) {
    std::string account;
    // A refused operation leaves the account empty, and so does a file without one; both end as an
    // empty credential.
    if (co_await LocalServer::Answers("signin.apple.quick")) {
        account = LocalServer::TextOf(LocalServer::ReadObject(AppleAccountFile()), "account");
    }
    co_return co_await ReplyInUpdate(account, std::move(nonce));
}

Task<std::optional<AppleCredential>> LocalAppleSignIn::Login(std::string nonce, bool /*requestEmail*/) {
    const auto account = co_await LocalIdentityProvider::AskForAccount(ProviderId::APPLE, "signin.apple");
    // Written only when an account was chosen, so a dismissed chooser leaves the earlier one for
    // QuickLogin.
    if (account) LocalServer::Write(AppleAccountFile(), {{"account", *account}});
    co_return co_await ReplyInUpdate(account.value_or(""), std::move(nonce));
}

Task<std::optional<AppleCredential>> LocalAppleSignIn::ReplyInUpdate(const std::string& account, std::string nonce) {
    std::optional<AppleCredential> credential;
    if (!account.empty()) {
        credential = {true, _provider->Issue(ProviderId::APPLE, account, std::move(nonce)), Guid::New().ToDigits()};
    }
    // The queued callback holds its own copy of the source, because this local is gone by the time
    // Update completes it.
    const TaskSource<std::optional<AppleCredential>> reply;
    _replies.push_back([reply, credential] { reply.Complete(credential); });
    return reply.GetTask();
}
