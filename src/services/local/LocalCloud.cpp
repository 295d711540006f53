/*
 * Stands in for the remote configuration, analytics and attribution services with files in the
 * server folder. Remote values pass through two stages: a fetch fills one set from the file, and
 * only activation copies it to the set that the game reads. Events are appended one record at a
 * time, without waiting.
 */
#include "services/local/LocalCloud.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "services/local/LocalServer.h"

using namespace LocalServer;

namespace {

// An event has no reply, so any fault simply loses it.
void Record(const std::string& operation, const char* file, const Json& event) {
    if (FaultOf(operation).empty()) AppendRecord(Folder() / file, event);
}

}  // namespace

Task<bool> LocalCloud::CheckDependencies() {
    co_return co_await DeviceAnswers("cloud.check", START_UP_TIMEOUT) && Files::MakeFolders(Folder());
}

Task<bool> LocalCloud::Fetch() {
    if (!co_await Answers("remote.fetch", START_UP_TIMEOUT)) co_return false;
    const std::filesystem::path file = Folder() / REMOTE_CONFIG_FILE;
    // No file means no remote values, which is a successful fetch. A file that does not hold an
    // object fails it and leaves the earlier values in place.
    const Json values = Files::Exists(file) ? ReadObject(file) : Json::object();
    if (values.is_null()) {
        Log::Warning("[Local server] {} is not a JSON object", file.string());
        co_return false;
    }
    _fetched.clear();
    for (const auto& entry : values.items()) _fetched[entry.key()] = TextOf(values, entry.key());
    co_return true;
}

Task<bool> LocalCloud::Activate() {
    if (!co_await DeviceAnswers("remote.activate")) co_return false;
    _active = _fetched;
    co_return true;
}

void LocalCloud::LogEvent(const std::string& name, const EventParams& parameters) {
    Json event = {{"name", name}, {"parameters", Json::object()}};
    for (const auto& [key, value] : parameters) event["parameters"][key] = value;
    Record("analytics", ANALYTICS_FILE, event);
}

void LocalAttribution::TrackEvent(const std::string& identifier) {
    Record("attribution", ATTRIBUTION_FILE, {{"identifier", identifier}});
}
