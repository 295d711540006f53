/*
 * Lets the player pick one of two fixed test accounts, and keeps the tokens issued for them in
 * memory until they are redeemed. Issuing records the provider, the account and perhaps a nonce;
 * redeeming takes the record out and compares it with the credential.
 */
#include "services/local/LocalIdentityProvider.h"

#include "engine/platform/Guid.h"
#include "engine/platform/Sha256.h"
#include "services/local/LocalServer.h"
#include "services/local/screens/UIPopup_LocalChoice.h"

namespace {

// In the order of the chooser's buttons.
constexpr const char* ACCOUNTS[] = {"mochi", "clover"};

int TitleOf(const std::string& providerId) {
    constexpr int GOOGLE_TITLE = 15000;
    constexpr int APPLE_TITLE = 15001;
    constexpr int GAME_SERVICE_TITLE = 15002;
    if (providerId == ProviderId::GOOGLE) return GOOGLE_TITLE;
    return providerId == ProviderId::APPLE ? APPLE_TITLE : GAME_SERVICE_TITLE;
}

}  // namespace

Task<std::optional<std::string>> LocalIdentityProvider::AskForAccount(std::string providerId, std::string operation) {
    if (!co_await LocalServer::Answers(std::move(operation))) co_return std::nullopt;
    const std::optional<size_t> choice =
        co_await UIPopup_LocalChoice::Ask("UI_Popup_Local_Account", TitleOf(providerId));
    // Choice 1 gives clover, while no choice, or an index past the list, gives nothing.
    if (!choice || *choice >= std::size(ACCOUNTS)) co_return std::nullopt;
    co_return ACCOUNTS[*choice];
}

std::string LocalIdentityProvider::Issue(std::string providerId, std::string account, std::string nonce) {
    std::string token = Guid::New().ToDigits();
    _grants[token] = {std::move(providerId), std::move(account), std::move(nonce)};
    return token;
}

std::optional<std::string> LocalIdentityProvider::Redeem(const Credential& credential) {
    // The grant is removed before it is checked, so a token presented with the wrong provider or
    // nonce is used up as well.
    const auto entry = _grants.extract(credential.idToken);
    if (!entry) return std::nullopt;
    const Grant& grant = entry.mapped();
    const bool nonceFits = grant.nonce.empty() || grant.nonce == Sha256(credential.rawNonce);
    return grant.providerId == credential.providerId && nonceFits ? std::optional(grant.account) : std::nullopt;
}
