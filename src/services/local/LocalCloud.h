#pragma once

#include "services/backends/IAttribution.h"
#include "services/backends/ICloud.h"

// Remote values from a file of the server folder, and analytics events into another.
class LocalCloud : public ICloud {
public:
    Task<bool> CheckDependencies() override;
    Task<bool> Fetch() override;
    Task<bool> Activate() override;
    RemoteValues Values() const override { return _active; }
    void LogEvent(const std::string& name, const EventParams& parameters) override;

private:
    RemoteValues _fetched;
    RemoteValues _active;
};

// Attribution events into a file of the server folder.
class LocalAttribution : public IAttribution {
public:
    void TrackEvent(const std::string& identifier) override;
};
