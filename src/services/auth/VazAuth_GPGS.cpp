/*
 * Signs in to the game service in two steps: GoogleLogin reports only whether it worked, and the
 * caller then fetches the token with GetGoogleIDToken. Init comes before both, since it asks for
 * id tokens.
 */
#include "services/auth/VazAuth_GPGS.h"

#include "services/backends/Backends.h"
#include "services/backends/ISignInKits.h"

void VazAuth_GPGS::Init() {
    Backends::Inst->GameService->Activate({.requestEmail = true, .requestIdToken = true}, /*debugLog=*/true);
}

Task<> VazAuth_GPGS::GoogleLogin(std::function<void(bool)> onGetToken) {
    IGameServiceKit& service = *Backends::Inst->GameService;
    bool isAuthenticated = service.IsAuthenticated();
    // A player who is already authenticated isn't asked again.
    if (!isAuthenticated) isAuthenticated = co_await service.Authenticate();
    Invoke(onGetToken, isAuthenticated);
}

std::string VazAuth_GPGS::GetGoogleIDToken() const {
    return Backends::Inst->GameService->GetIdToken();
}
