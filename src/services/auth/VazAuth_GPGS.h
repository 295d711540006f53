#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"

// Gets the id token of the device's game-service account.
class VazAuth_GPGS : public Object {
public:
    void Init();
    Task<> GoogleLogin(std::function<void(bool success)> onGetToken);
    std::string GetGoogleIDToken() const;
};
