/*
 * Holds the machine's services in one object and lets code reach it through Get while it lives. In
 * each frame Update polls the network first, then the desktop, and then runs the posted replies,
 * so a reply posted before or during that polling runs in the same call. Post may come from other
 * threads and shares only the list and its mutex with Update.
 */
#include "engine/platform/Platform.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"

#include <mutex>
#include <random>
#include <stdexcept>
#include <utility>

namespace {

Platform* current = nullptr;

}  // namespace

// Members are built in the order they stand in and destroyed in reverse, so reordering them
// changes what may still rely on what.
struct Platform::Facilities {
    Facilities(const PlatformOptions& options, const Folders& folders)
        : lock(folders.data),
          preferences(folders.data / "prefs.json"),
          clock(options.virtualNow),
          device(options),
          desktop(options.appName, options.headless),
          audio(folders.assets / "audio", options.headless) {}

    FolderLock lock;  // First, so that it is still held while the preferences are saved for the last time.
    Preferences preferences;
    Clock clock;
    Device device;
    Desktop desktop;
    Network network;
    AudioMixer audio;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

Platform::Platform(const PlatformOptions& options)
    : _options(options), _folders(Folders::Prepare(options.appName, options.home, options.assets)) {
    // Stands before the facilities are built, so a second platform never tries for the folder's
    // lock.
    if (current) throw std::logic_error("There is a platform already");
    _facilities = std::make_unique<Facilities>(_options, _folders);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    // Set last: if a facility throws while it is built, Exists still answers false.
    current = this;
}

Platform::~Platform() {
    // What the replies captured may still use the platform while it is destroyed.
    std::exchange(_facilities->posted, {});
    // The facilities are destroyed after this body, so Get already throws while they go.
    current = nullptr;
}

Platform& Platform::Get() {
    if (!current) throw std::logic_error("The platform is used outside its lifetime");
    return *current;
}

bool Platform::Exists() {
    return current != nullptr;
}

void Platform::Update() {
    _facilities->network.Update();
    if (GetClock().IsVirtual()) _facilities->network.FinishAll();
    _facilities->desktop.Update();

    // The list is swapped out under the mutex and run without it. A reply may thus call Post
    // without locking the mutex twice, and what it posts waits for the next Update.
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard guard(_facilities->postedMutex);
        due.swap(_facilities->posted);
    }
    for (const auto& reply : due) reply();
}

void Platform::EndFrame() {
    _facilities->preferences.SaveChanges();
}

void Platform::Post(std::function<void()> reply) {
    const std::lock_guard guard(_facilities->postedMutex);
    // An empty function is dropped here, since calling it in Update would throw.
    if (reply) _facilities->posted.push_back(std::move(reply));
}

Preferences& Platform::GetPreferences() {
    return _facilities->preferences;
}

Clock& Platform::GetClock() {
    return _facilities->clock;
}

Device& Platform::GetDevice() {
    return _facilities->device;
}

Desktop& Platform::GetDesktop() {
    return _facilities->desktop;
}

Network& Platform::GetNetwork() {
    return _facilities->network;
}

AudioMixer& Platform::GetAudio() {
    return _facilities->audio;
}
