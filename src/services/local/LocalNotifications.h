#pragma once

#include <filesystem>

#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"
#include "services/backends/INotificationKit.h"

// Keeps the channels and the schedule in a file on the device, and hands what falls due to the desktop's notifier.
// Nothing runs while the game is closed, so what falls due then is never shown.
class LocalNotifications : public INotificationKit {
public:
    LocalNotifications();
    ~LocalNotifications() override;

    void RegisterChannel(NotificationChannel channel) override;
    void Schedule(Notification notification) override;
    void CancelAll() override;
    std::optional<Notification> OpeningNotification() const override { return std::nullopt; }

private:
    void Load();
    void SaveChanges();
    Task<> Run();
    void Deliver(const Notification& notification);

    std::filesystem::path _file;
    OrderedMap<std::string, NotificationChannel> _channels;
    OrderedMap<int, Notification> _scheduled;
    bool _isChanged = false;
};
