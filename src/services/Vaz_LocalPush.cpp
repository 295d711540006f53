/*
 * Passes the game's notification requests on to the notification kit in Backends and keeps no
 * state of its own. Init registers a default and a high channel, and SendNotification later picks
 * one of the same two ids by its type, so a channel added to one must be added to the other.
 */
#include "services/Vaz_LocalPush.h"

#include "app/TimeManager.h"
#include "engine/core/Log.h"
#include "services/backends/Backends.h"
#include "services/backends/INotificationKit.h"

namespace {

constexpr int IMPORTANCE_DEFAULT = 3;
constexpr int IMPORTANCE_HIGH = 4;

INotificationKit& Kit() {
    return *Backends::Inst->Notifications;
}

// Counts from the game's own clock, not the device's. The sum is marked as UTC for the kit's
// fireTimeUtc: an `addSecond` of 3600 means one hour after the game's now.
DateTime FireTimeUtc(int addSecond) {
    return TimeManager::Inst->GetRealElapsedTimeAsDateTime().AddSeconds(addSecond).WithKind(DateTimeKind::Utc);
}

}  // namespace

Vaz_LocalPush& Vaz_LocalPush::Instance() {
    static Vaz_LocalPush instance;
    return instance;
}

void Vaz_LocalPush::Init() {
    INotificationKit& kit = Kit();
    if (const auto opening = kit.OpeningNotification()) Log::Info("Opened through notification {}", opening->id);
    kit.RegisterChannel({ChannelId_high, "High Channel", "Generic notifications", IMPORTANCE_HIGH});
    kit.RegisterChannel({ChannelId_default, "Default Channel", "Generic notifications", IMPORTANCE_DEFAULT});
    // Init may run again, and a second listener would log each arrival twice.
    if (kit.Received.HasListeners()) return;
    kit.Received.Subscribe(
        &kit, [](const Notification& notification) { Log::Info("Received notification {}", notification.id); });
}

void Vaz_LocalPush::SendNotification(int type, int key, std::string title, std::string text, int addSecond,
                                     std::string intentData) {
    // `key` becomes the notification's id. Empty intent data is handed over as absent rather than
    // as an empty text.
    Kit().Schedule({.id = key,
                    .channelId = type == 0 ? ChannelId_default : ChannelId_high,
                    .title = std::move(title),
                    .text = std::move(text),
                    .fireTimeUtc = FireTimeUtc(addSecond),
                    .smallIcon = "icon_small",
                    .largeIcon = "icon_big",
                    .intentData = intentData.empty() ? std::nullopt : std::optional(intentData)});
}

void Vaz_LocalPush::RemoveAllNotification() {
    Kit().CancelAll();
}
