/*
 * Parses the command line, which may end the run with its own exit status, then starts the engine,
 * window, first scene and loop; an exception after parsing becomes a message on stderr and status
 * 1.
 */
#include <fmt/format.h>

#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/WindowLoop.h"
#include "engine/platform/Window.h"

int main(int argc, char** argv) {
    LaunchOptions options;
    if (const std::optional<int> exitStatus = ParseCommandLine(argc, argv, options)) return *exitStatus;

    try {
        const std::unique_ptr<Engine> engine = Launch(options);
        Window window({.title = options.platform.appName, .size = options.windowSize});
        OpenFirstScene(options, window.Size());
        WindowLoop(*engine, window, "App/Icon").Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
