#pragma once

#include <string>

#include "engine/core/Object.h"

// Tells which campaign brought the players who do a thing. It knows events only by their identifiers.
class IAttribution : public Object {
public:
    virtual void TrackEvent(const std::string& identifier) = 0;
};
