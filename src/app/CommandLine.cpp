/*
 * Turns the command line into LaunchOptions with CLI11. Options are bound to fields of the
 * caller's object, so parsing writes straight into it, while a few pass through callbacks that
 * load, split or check the text first. Both groups of options are registered before the parse, and
 * whatever the parse or a callback throws ends in ParseCommandLine, which turns it into an exit
 * status.
 */
#include <CLI/CLI.hpp>

#include "app/LaunchOptions.h"
#include "engine/core/Strings.h"

namespace {

// A side that is no number counts as 0 and fails the lower bound. "1280x720" passes, while
// "800x600x400" has good first and last sides and is refused only for having three.
Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 100 || std::max(width, height) > 8192) {
        throw CLI::ValidationError("--size", "must be WxH, each from 100 to 8192");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void AddGameOptions(CLI::App& app, LaunchOptions& options) {
    Settings& settings = options.settings;
    // The callbacks run during the parse, after this function has returned. They may capture by
    // reference because `settings` and `options` refer to the caller's object and not to locals.
    const auto loadSettings = [&](const std::string& file) { settings = Settings::Load(file); };
    const auto setSize = [&](const std::string& text) { options.windowSize = ParseSize(text); };

    // Options take effect in this order, so the file comes first and the switches override it.
    app.add_option_function<std::string>("--settings", loadSettings, "A JSON file of settings")->type_name("FILE");
    app.add_option("--home", options.platform.home, "The folder for the save and the cache")->type_name("DIR");
    app.add_option("--server", settings.serverFolder, "The folder of the local services")->type_name("DIR");
    app.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    app.add_option("--language", options.platform.language, "Stands in for the system's: ja, zh-TW, ...")
        ->type_name("CODE");
    app.add_option("--scene", settings.firstScene, "The scene to start in")->type_name("NAME");
    app.add_flag("--cheat", settings.cheats, "Show the cheat panels");
    app.add_flag("--skip-tutorial", settings.skipTutorial, "Play without the tutorial");
    app.add_flag("--beta", settings.beta, "Behave as a beta build");
    app.add_flag("--test-ads", settings.testAdOnWifi, "Simulate advertisements");
    app.add_flag("--editor", settings.editor, "Development mode: cheats, simulated advertisements, built-in tables");
    app.add_flag("--debug-build", settings.debugBuild, "Keep cloud saves apart from the players'");
    // The text is put together here, at registration, so the name and version must be set before
    // the parse.
    app.set_version_flag("--version", options.platform.appName + " " + options.platform.appVersion);
}

void AddToolOptions(CLI::App& app, Settings& settings) {
    // Registered after --scene, so the simulator's scene wins when both are given.
    const auto simulate = [&](int stage) {
        settings.firstScene = "SimulatorScene";
        settings.simulatorStage = stage;
    };
    // "3=2,5=1" sets group 3 to level 2 and group 5 to level 1, and a later entry for the same
    // group replaces the earlier one. Level 0 is valid, which is why an unreadable level becomes
    // -1. Entries ahead of a bad one are already stored when it throws.
    const auto addUpgrades = [&](const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            const std::vector<std::string_view> sides = Split(entry, '=');
            const std::optional<int> group = ParseInt(sides.front());
            const int level = ParseInt(sides.back()).value_or(-1);
            if (sides.size() != 2 || !group || level < 0)
                throw CLI::ValidationError("--upgrades", "must be GROUP=LEVEL");
            settings.simulatorUpgrades[*group] = level;
        }
    };
    // Gathers repeated uses, against the default of keeping the last: "--upgrades 3=2,5=1
    // --upgrades 7=4" gives three entries. Without extra arguments each use takes one word, so the
    // list does not swallow the words after it.
    const auto takeList = [](CLI::Option* option) { option->delimiter(',')->take_all()->allow_extra_args(false); };

    app.add_flag("--console", settings.console, "Show the log console");
    app.add_option_function<int>("--simulate", simulate, "Let the simulator play this stage")->type_name("STAGE");
    app.add_option("--pace", settings.simulatorDetermineSpeed, "How fast the simulator decides: 1 to 10");
    app.add_option("--drag-speed", settings.simulatorMergeSpeed, "How fast it drags, in world units a second")
        ->check(CLI::PositiveNumber);
    takeList(app.add_option_function<std::vector<std::string>>("--upgrades", addUpgrades, "Its upgrade levels")
                 ->type_name("GROUP=LEVEL,..."));
    takeList(app.add_option("--boosts", settings.simulatorBoosts, "Its automatic boosts")->type_name("INDEX,..."));
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options,
                                    const std::function<void(CLI::App&)>& addMore) {
    CLI::App app("Merge, cook and serve.");
    // Options copy these defaults when they are added, so this comes before the first of them. A
    // repeated option then takes its last value instead of being an error.
    app.option_defaults()->take_last();
    AddGameOptions(app, options);
    AddToolOptions(app, options.settings);
    if (addMore) addMore(app);
    try {
        app.parse(argc, argv);
        // No status means that the start goes on.
        return std::nullopt;
    } catch (const CLI::Success& answer) {
        // Help and version arrive as exceptions too. CLI::Success is itself a std::runtime_error,
        // so it must be caught first, or --help would end as an error with status 2.
        return app.exit(answer);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
