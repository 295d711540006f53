#pragma once

#include <map>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"

using EventParams = OrderedMap<std::string, std::string>;
using RemoteValues = std::map<std::string, std::string, std::less<>>;

// The cloud's set-up, remote configuration and analytics.
class ICloud : public Object {
public:
    // Nothing else of the cloud, its users and documents included, may be used unless this gave true.
    virtual Task<bool> CheckDependencies() = 0;

    // Always asks the server. What it fetched shows in Values only once it has been activated.
    virtual Task<bool> Fetch() = 0;
    virtual Task<bool> Activate() = 0;
    virtual RemoteValues Values() const = 0;

    virtual void LogEvent(const std::string& name, const EventParams& parameters) = 0;
};
