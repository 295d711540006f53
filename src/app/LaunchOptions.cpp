/*
 * Starts a run in two steps: Launch publishes the settings, builds the engine and checks the first
 * scene, and OpenFirstScene then sizes the screen and loads that scene.
 */
#include "app/LaunchOptions.h"

#include "engine/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

LaunchOptions::LaunchOptions() : platform{.appName = "Pairfait", .appVersion = "1.0.0"} {}

std::unique_ptr<Engine> Launch(const LaunchOptions& options) {
    // Set before the engine is built, so that its construction already sees this run's settings.
    // ManagerRoot's build switches are references into this object and change with it.
    Settings::Current = options.settings;
    auto engine = std::make_unique<Engine>(options.platform);
    const std::vector<std::string> scenes = Assets::SceneNames();
    // Checked once the engine exists. On a throw the unique_ptr destroys the engine again.
    if (std::ranges::count(scenes, options.settings.firstScene) == 0) {
        throw std::runtime_error(fmt::format("There is no scene {} in {}. Its scenes are: {}",
                                             options.settings.firstScene, Platform::Get().GetFolders().assets.string(),
                                             fmt::join(scenes, ", ")));
    }
    return engine;
}

void OpenFirstScene(const LaunchOptions& options, Vec2 screenSize) {
    Screen::SetWindowSize(screenSize);
    if (const Prefab* console = options.settings.console ? Assets::LoadPrefab("Tools/Console") : nullptr) {
        console->Instantiate(nullptr);
    }
    World::LoadScene(options.settings.firstScene);
}
