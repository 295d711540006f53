/*
 * Connects the game to the cloud for sign-in, remote values and analytics. Init sets _auth only
 * once the cloud's dependencies are there, and a null _auth then makes sign-ins fail, fetches end
 * and events vanish quietly. _user follows the service's StateChanged event, and remote values are
 * read from a local copy that ActivateRemote replaces whole.
 */
#include "services/Vaz_Cloud.h"

#include "app/EditorUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/AwaitReply.h"
#include "services/backends/Backends.h"
#include "ui/framework/UIManager.h"

Task<> Vaz_Cloud::Init() {
    if (!co_await Backends::Inst->Cloud->CheckDependencies()) {
        Log::Warning("The cloud is unavailable: no sign-in, remote values or analytics in this run");
        co_return;
    }
    _auth = Backends::Inst->Auth.get();
    _auth->StateChanged.Subscribe(this, [this] { AuthStateChanged(); });
    // Called once by hand, since a player who was signed in before the subscription may cause no
    // further event.
    AuthStateChanged();
    co_await FetchRemote();
}

void Vaz_Cloud::AuthStateChanged() {
    if (!EditorUtil::IsEditor()) _user = _auth->CurrentUser();
}

Task<> Vaz_Cloud::FetchRemote() {
    if (!_auth) co_return;
    // Activation is started but not awaited, so the values may still be the earlier ones when this
    // task ends.
    if (co_await Backends::Inst->Cloud->Fetch()) ActivateRemote();
}

Task<> Vaz_Cloud::ActivateRemote() {
    // If activation fails, the earlier values stay in use.
    if (co_await Backends::Inst->Cloud->Activate()) _remoteConfigs = Backends::Inst->Cloud->Values();
}

bool Vaz_Cloud::TryGetRemoteValueStr(std::string_view key, std::string& text) const {
    const auto found = _remoteConfigs.find(key);
    text = found == _remoteConfigs.end() ? "" : found->second;
    return found != _remoteConfigs.end();
}

bool Vaz_Cloud::TryGetRemoteValueInt(std::string_view key, int& value) const {
    std::string text;
    const bool isPresent = TryGetRemoteValueStr(key, text);
    const std::optional<int> number = ParseInt(text);
    // "12" gives 12 and true, a present value that is no number gives 0 and false, and an absent
    // key gives -1 and false.
    value = number.value_or(isPresent ? 0 : -1);
    return number.has_value();
}

bool Vaz_Cloud::TryGetRemoteValueBool(std::string_view key, bool& value) const {
    std::string text;
    TryGetRemoteValueStr(key, text);
    const auto spells = [&](std::string_view word) {
        return std::ranges::equal(Trim(text), word, {},
                                  [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    };
    // The result says whether the text was readable, not what it said: " TRUE " gives true and
    // true, "False" gives false and true, and "1" or an absent key gives false and false.
    value = spells("true");
    return value || spells("false");
}

void Vaz_Cloud::LogEvent(const std::string& name, const EventParams& parameters) {
    if (_auth) Backends::Inst->Cloud->LogEvent(name, parameters);
}

void Vaz_Cloud::Auth_Google(std::string googleIdToken, OnSignIn onComplete) {
    SignIn({.providerId = ProviderId::GOOGLE, .idToken = std::move(googleIdToken)}, std::move(onComplete));
}

void Vaz_Cloud::Auth_Apple_AOS(OnSignIn onComplete) {
    if (!_auth) return Invoke(onComplete, nullptr);
    AwaitSignIn(_auth->SignInWithProvider(ProviderId::APPLE), std::move(onComplete), true);
}

void Vaz_Cloud::Auth_Apple_IOS(std::string appleIdToken, std::string rawNonce, std::string accessToken,
                               OnSignIn onComplete) {
    SignIn({ProviderId::APPLE, std::move(appleIdToken), std::move(rawNonce), std::move(accessToken)},
           std::move(onComplete));
}

void Vaz_Cloud::SignIn(Credential credential, OnSignIn onComplete) {
    if (!_auth) return Invoke(onComplete, nullptr);
    AwaitSignIn(_auth->SignInWithCredential(std::move(credential)), std::move(onComplete));
}

Task<> Vaz_Cloud::AwaitSignIn(Task<std::optional<CloudUser>> request, OnSignIn onComplete, bool asksPlayer) {
    UIManager::ShowSmallLoading();
    // A request that asks the player has no time limit, as the player may take long to answer; the
    // others fail after REPLY_TIMEOUT.
    const std::optional<CloudUser> user =
        asksPlayer ? co_await request : (co_await AwaitReply(*this, std::move(request))).value_or(std::nullopt);
    UIManager::CloseSmallLoading();
    // The indicator is closed by now, so the callback can show a screen of its own. The pointer is
    // to a local, so a callback that needs the user later must copy it.
    Invoke(onComplete, user ? &*user : nullptr);
}

Task<> Vaz_Cloud::Auth_Delete(Action onSuccess, Action onFail) {
    if (!_user) co_return;
    UIManager::ShowSmallLoading();
    // No reply in time counts as not deleted.
    const bool isDeleted = (co_await AwaitReply(*this, _auth->DeleteCurrentUser())).value_or(false);
    UIManager::CloseSmallLoading();
    Invoke(isDeleted ? onSuccess : onFail);
}
