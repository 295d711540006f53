#pragma once

#include "engine/core/DateTime.h"
#include "engine/platform/Folders.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AudioMixer;
class Clock;
class Desktop;
class Device;
class Network;
class Preferences;

struct PlatformOptions {
    std::string appName = "App";  // In lower case it also names the user's folders.
    std::string appVersion = "1.0.0";
    std::filesystem::path home;    // The data folder, with the cache inside. Empty: the user's XDG folders.
    std::filesystem::path assets;  // Empty: data/ beside the executable.
    std::string language;          // Such as "ja" or "zh-TW". Empty: the system's, or English when headless.
    // Starts a virtual clock at this UTC time. Every network request then ends at the next Update, however long that
    // takes, so that a run repeats frame for frame.
    std::optional<DateTime> virtualNow;
    std::optional<uint64_t> seed;  // For Random. Without one, every run differs.
    bool headless = false;         // No sound; clipboard, links and notifications are only recorded.
};

// Everything the game knows of the machine, apart from its window. A program makes one before anything else and keeps
// it until everything else is gone. For the main thread, except Post.
class Platform {
public:
    // Throws std::runtime_error, with a line for the player, when the data folder is unusable or in use.
    explicit Platform(const PlatformOptions& options);
    // Saves the preferences and drops what is still posted.
    ~Platform();

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& Get();
    static bool Exists();

    // At the start of a frame: moves network requests on and runs what was posted before this call.
    void Update();
    // At the end of a frame: starts saving the preferences if they changed.
    void EndFrame();

    // Runs `reply` on the main thread in the next Update, in the order of posting. Any thread may post.
    void Post(std::function<void()> reply);

    const PlatformOptions& GetOptions() const { return _options; }
    const Folders& GetFolders() const { return _folders; }
    Preferences& GetPreferences();
    Clock& GetClock();
    Device& GetDevice();
    Desktop& GetDesktop();
    Network& GetNetwork();
    AudioMixer& GetAudio();

private:
    struct Facilities;

    PlatformOptions _options;
    Folders _folders;
    std::unique_ptr<Facilities> _facilities;
};
