#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"

NAMED_ENUM(AdFormat, int32_t, Interstitial, Rewarded, Banner, AppOpen);
NAMED_ENUM(AdEvent, int32_t, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, Hidden,
           RevenuePaid);

// Finds and shows advertisements. Every outcome is an event of a later frame.
class IAdMediation : public Object {
public:
    Signal<> Initialized;
    Signal<AdFormat, AdEvent> Event;

    virtual void Start() = 0;

    // Does nothing before the service has reported itself initialised.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    // Uses up what was loaded.
    virtual void Show(AdFormat format) = 0;
};
