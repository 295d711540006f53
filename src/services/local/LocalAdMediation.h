#pragma once

#include <map>

#include "engine/core/Task.h"
#include "services/backends/IAdMediation.h"

// Fills every full-screen unit with the game's own house advertisement, which holds the game while it is up. It has no
// banners.
class LocalAdMediation : public IAdMediation {
public:
    void Start() override { Initialize(); }
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override { Present(format); }

private:
    struct Unit {
        Task<> loading;
        bool isReady = false;
    };

    Task<> Initialize();
    Task<> Fetch(AdFormat format, bool hasFill);
    Task<> Present(AdFormat format);

    std::map<AdFormat, Unit> _units;
    bool _isInitialized = false;
    bool _isShowing = false;
};
