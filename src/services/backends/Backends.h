#pragma once

#include <memory>

#include "services/VazBase.h"

class IAdMediation;
class IAppleSignInKit;
class IAttribution;
class ICloud;
class ICloudAuth;
class IDocumentStore;
class IFileStorage;
class IGameServiceKit;
class IGoogleSignInKit;
class INotificationKit;
class IReviewKit;

// The providers behind the services. The constructor chooses them, and is all that a port to real ones replaces; ours
// is in local/LocalBackends.cpp. A provider replies on the main thread, on a later frame, at any time scale.
class Backends : public VazBase<Backends> {
public:
    static constexpr const char* NAME = "Backends";

    Backends();
    ~Backends() override;

    std::unique_ptr<ICloud> Cloud;
    std::unique_ptr<ICloudAuth> Auth;
    std::unique_ptr<IDocumentStore> Documents;
    std::unique_ptr<IFileStorage> Storage;
    std::unique_ptr<IGoogleSignInKit> GoogleSignIn;
    std::unique_ptr<IGameServiceKit> GameService;
    std::unique_ptr<IAppleSignInKit> AppleSignIn;
    std::unique_ptr<IAdMediation> Ads;
    std::unique_ptr<IAttribution> Attribution;
    std::unique_ptr<INotificationKit> Notifications;
    std::unique_ptr<IReviewKit> Review;
};
