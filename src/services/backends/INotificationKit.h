#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTimeUtc;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<std::string> intentData;  // Handed back when the player opens the game through it.
};

// The device's notifications.
class INotificationKit : public Object {
public:
    // One fell due while the game was running.
    Signal<const Notification&> Received;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    // Takes the place of one with the same id.
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelAll() = 0;
    virtual std::optional<Notification> OpeningNotification() const = 0;
};
