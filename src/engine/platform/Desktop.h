#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The game's dealings with other programs: the clipboard, the browser or mail client, and the notification area. In a
// headless run nothing leaves the process, and tests read back what would have.
class Desktop {
public:
    struct Notification {
        std::string title;
        std::string body;
        std::filesystem::path icon;  // A picture file; may be empty.
    };

    Desktop(std::string appName, bool headless);

    void SetClipboard(const std::string& text);
    std::string GetClipboard() const;

    // Takes only http, https and mailto links, and never passes one through a shell.
    bool OpenLink(const std::string& url);
    bool Notify(const Notification& notification);

    // Filled only in a headless run.
    const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }
    const std::vector<Notification>& Notifications() const { return _notifications; }

    // Collects the helper programs that have ended.
    void Update();

private:
    bool UsesSystemClipboard() const;
    bool Launch(std::vector<std::string> arguments);

    std::string _appName;
    bool _headless;
    std::string _clipboard;
    std::vector<std::string> _openedLinks;
    std::vector<Notification> _notifications;
    std::vector<int> _children;
};
