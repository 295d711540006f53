// Backends: the providers that live on this machine.

#include "services/backends/Backends.h"
#include "services/local/LocalAdMediation.h"
#include "services/local/LocalCloud.h"
#include "services/local/LocalCloudAuth.h"
#include "services/local/LocalDocumentStore.h"
#include "services/local/LocalFileStorage.h"
#include "services/local/LocalIdentityProvider.h"
#include "services/local/LocalNotifications.h"
#include "services/local/LocalReviewKit.h"
#include "services/local/LocalServer.h"
#include "services/local/LocalSignInKits.h"

// The order matters in two places: the identity provider comes before whatever takes it, and the
// sign-in service before the document store, which asks it who the current user is.
Backends::Backends() {
    LocalServer::FollowReachability(*this);

    // A token can be redeemed only by the object that issued it, so the cloud and the sign-in kits
    // must share this one.
    const auto identities = std::make_shared<LocalIdentityProvider>();
    Cloud = std::make_unique<LocalCloud>();
    Auth = std::make_unique<LocalCloudAuth>(identities);
    Documents = std::make_unique<LocalDocumentStore>(Auth.get());
    Storage = std::make_unique<LocalFileStorage>();
    GoogleSignIn = std::make_unique<LocalGoogleSignIn>(identities);
    GameService = std::make_unique<LocalGameService>(identities);
    AppleSignIn = std::make_unique<LocalAppleSignIn>(identities);
    Ads = std::make_unique<LocalAdMediation>();
    Attribution = std::make_unique<LocalAttribution>();
    Notifications = std::make_unique<LocalNotifications>();
    Review = std::make_unique<LocalReviewKit>();
}

Backends::~Backends() = default;
