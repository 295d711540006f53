/*
 * Keeps notification channels and a schedule in memory, mirrored in a JSON file, and delivers from
 * a loop that runs once a frame. Calls from the game only change the maps and set a flag; the loop
 * later writes the file. The constructor loads the file before it starts the loop, and the
 * destructor writes what the last frame did not. A channel must be registered before a
 * notification that names it is scheduled, though one loaded from the file counts as registered.
 */
#include "services/local/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Platform.h"
#include "services/local/LocalServer.h"

using LocalServer::Json;
using LocalServer::TextOf;

namespace {

DateTime Now() {
    return Platform::Get().GetClock().UtcNow();
}

Json ToJson(const NotificationChannel& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", channel.importance}};
}

NotificationChannel ToChannel(const Json& json) {
    return {TextOf(json, "id"), TextOf(json, "name"), TextOf(json, "description"),
            ParseInt(TextOf(json, "importance")).value_or(0)};
}

Json ToJson(const Notification& notification) {
    Json json = {{"id", notification.id},
                 {"channel", notification.channelId},
                 {"title", notification.title},
                 {"text", notification.text},
                 {"fireTimeUtc", notification.fireTimeUtc.ToString()},
                 {"smallIcon", notification.smallIcon},
                 {"largeIcon", notification.largeIcon}};
    // Left out when there is none, so that reading back can tell no data from empty data.
    if (notification.intentData) json["intentData"] = *notification.intentData;
    return json;
}

Notification ToNotification(const Json& json) {
    // A damaged id becomes 0, and an unreadable time becomes the earliest date, which Load then
    // takes for past and drops.
    return {.id = ParseInt(TextOf(json, "id")).value_or(0),
            .channelId = TextOf(json, "channel"),
            .title = TextOf(json, "title"),
            .text = TextOf(json, "text"),
            .fireTimeUtc = DateTime::ParseExact(TextOf(json, "fireTimeUtc")).value_or(DateTime::MinValue()),
            .smallIcon = TextOf(json, "smallIcon"),
            .largeIcon = TextOf(json, "largeIcon"),
            .intentData = json.contains("intentData") ? std::optional(TextOf(json, "intentData")) : std::nullopt};
}

}  // namespace

LocalNotifications::LocalNotifications() : _file(LocalServer::DeviceFolder() / "notifications.json") {
    Load();
    Run();
}

LocalNotifications::~LocalNotifications() {
    SaveChanges();
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    _channels.insert_or_assign(channel.id, channel);
    _isChanged = true;
}

void LocalNotifications::Schedule(Notification notification) {
    if (!_channels.contains(notification.channelId)) {
        return Log::Warning("Notification {} is dropped: its channel is not registered", notification.id);
    }
    _scheduled.insert_or_assign(notification.id, notification);
    _isChanged = true;
}

void LocalNotifications::CancelAll() {
    _scheduled.clear();
    _isChanged = true;
}

void LocalNotifications::Load() {
    Json stored = LocalServer::ReadObject(_file);
    // Indexing a missing member yields null, over which the loop runs zero times, so a first start
    // needs no special case.
    for (const Json& json : stored["channels"]) _channels.insert_or_assign(TextOf(json, "id"), ToChannel(json));
    for (const Json& json : stored["scheduled"]) {
        const Notification notification = ToNotification(json);
        if (notification.fireTimeUtc > Now()) _scheduled.insert_or_assign(notification.id, notification);
    }
}

// Once a frame, because a new schedule is a burst of calls.
void LocalNotifications::SaveChanges() {
    if (!std::exchange(_isChanged, false)) return;
    Json stored = {{"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const auto& [id, channel] : _channels) stored["channels"].push_back(ToJson(channel));
    for (const auto& [id, notification] : _scheduled) stored["scheduled"].push_back(ToJson(notification));
    // Cancelling everything and scheduling the same set again within a frame sets the flag but
    // changes nothing, so the file is left alone.
    if (stored != LocalServer::ReadObject(_file)) LocalServer::Write(_file, stored);
}

Task<> LocalNotifications::Run() {
    for (;;) {
        // Waiting first keeps any delivery out of the constructor, which starts this loop.
        co_await NextFrame();
        // One notification is delivered a frame, so three that fall due together take three
        // frames.
        const auto due =
            std::ranges::find_if(_scheduled, [](const auto& entry) { return entry.second.fireTimeUtc <= Now(); });
        if (due != _scheduled.end()) {
            // Copied and erased before delivery: the entry dies with the erase, and a listener may
            // schedule the same id again without losing it afterwards.
            const Notification notification = due->second;
            _scheduled.erase(due);
            _isChanged = true;
            Deliver(notification);
        }
        SaveChanges();
    }
}

void LocalNotifications::Deliver(const Notification& notification) {
    Platform& platform = Platform::Get();
    const std::filesystem::path icon = platform.GetFolders().assets / "icons" / (notification.largeIcon + ".png");
    platform.GetDesktop().Notify({notification.title, notification.text, icon});
    Received.Raise(notification);
}
