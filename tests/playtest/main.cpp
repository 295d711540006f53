/*
 * Reads a script, cuts it into sessions at its "restart" and "crash" lines, and plays each session
 * in a forked child while the parent waits. The children share a home folder on disk, and through
 * a piece of shared memory each leaves the time at which it ended, from which the parent sets the
 * clock of the next. The first session that fails ends the whole run with status 1. Options are
 * parsed twice, since the script has to be found before its own options can be read.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/support/TemporaryFolder.h"
#include "tests/playtest/Playtest.h"

namespace {

// The lines that one process of the game plays. "restart [SECONDS]" and "crash [SECONDS]" end one.
struct Session {
    // Counts from 1 in the whole script, so that messages name the line as the author of the
    // script sees it.
    int firstLine = 1;
    std::string script;
    bool endsInCrash = false;
    int secondsUntilNext = 0;
};

std::vector<Session> ReadSessions(const std::string& script) {
    std::istringstream input(script);
    std::vector<Session> sessions(1);
    int number = 1;
    for (std::string line; std::getline(input, line); ++number) {
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty() || (words[0] != "restart" && words[0] != "crash")) {
            sessions.back().script += line + '\n';
            continue;
        }
        sessions.back().endsInCrash = words[0] == "crash";
        // Without a number the last word is "restart" or "crash" itself, which does not parse and
        // so gives 0.
        sessions.back().secondsUntilNext = ParseInt(words.back()).value_or(0);
        sessions.push_back({number + 1});
    }
    return sessions;
}

// Returns an exit status when the program should stop at once, and nothing when it should go on.
std::optional<int> ParsePlaytestOptions(int argc, char** argv, LaunchOptions& options, std::string& scriptFile) {
    return ParseCommandLine(argc, argv, options, [&](CLI::App& app) {
        app.description("Plays a script against the game, with no window and on a virtual clock.");
        app.add_option("--seed", options.platform.seed, "Seeds everything random");
        app.add_option_function<std::string>(
            "--now",
            [&](const std::string& text) {
                options.platform.virtualNow = DateTime::ParseExact(text);
                if (!options.platform.virtualNow) throw CLI::ValidationError("--now", "must be yyyy-MM-dd HH:mm:ss");
            },
            "The UTC time at the start");
        app.add_option("script", scriptFile, "One command a line; - reads standard input")->required();
    });
}

// A script may begin with a line "# options: ...", which counts as if it stood before the command line's own.
std::vector<std::string> WithScriptOptions(int argc, char** argv, std::string_view script) {
    constexpr std::string_view MARK = "# options:";
    std::vector<std::string> words;
    if (script.starts_with(MARK))
        words = CLI::detail::split_up(std::string(Split(script, '\n')[0].substr(MARK.size())));
    // The program's name has to come first, then the script's words, then the command line's.
    words.insert(words.begin(), argv[0]);
    words.insert(words.end(), argv + 1, argv + argc);
    return words;
}

// Returns the exit status, and leaves in `endTime` where the clock stood.
int Play(const LaunchOptions& options, const Session& session, const std::string& scriptName, DateTime& endTime) {
    std::optional<Playtest> game;
    try {
        game.emplace(options).Run(session.script, session.firstLine);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", scriptName, failure.what());
        // Empty if the game failed while being constructed, and then there is no screen to save.
        if (game) {
            // The += applies to the whole path and adds the ending without a separator: "a/b.txt"
            // gives "failures/b.png" beside the executable.
            const auto picture = Folders::OfExecutable() / "failures" / std::filesystem::path(scriptName).stem() +=
                ".png";
            game->Screenshot(picture);
            fmt::print(stderr, "The screen is in {}\n", picture.string());
        }
        return 1;
    }
    endTime = Platform::Get().GetClock().UtcNow();
    if (session.endsInCrash) {
        Platform::Get().GetPreferences().Flush();  // Only lets the write of the last frame arrive.
        std::fflush(nullptr);
        // Leaves without running destructors or exit handlers, as a crash would. That skips the
        // flushing of output too, hence the fflush before it.
        _exit(0);
    }

    // Quitting runs game code as well, with no frame after it to report its errors.
    static bool hasFailed = false;
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error) return;
        fmt::print(stderr, "While quitting, the game logged: {}\n", line);
        hasFailed = true;
    });
    // Destroys the game here, while the sink above is listening, so that errors from quitting
    // count towards the status.
    game.reset();
    return hasFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    std::string scriptFile;
    // This first pass serves to learn the script's name. The second, below, reads the options
    // again with the script's own among them.
    if (const auto exitStatus = ParsePlaytestOptions(argc, argv, options, scriptFile)) return *exitStatus;

    std::ifstream file(scriptFile);
    if (scriptFile != "-" && !file) return fmt::print(stderr, "{} cannot be read\n", scriptFile), 1;
    const std::string script(std::istreambuf_iterator<char>(scriptFile == "-" ? std::cin : file), {});

    std::vector<std::string> words = WithScriptOptions(argc, argv, script);
    std::vector<char*> arguments;
    // These pointers lead into the strings of `words`, which must not change until the parsing is
    // done.
    for (std::string& word : words) arguments.push_back(word.data());
    if (const auto exitStatus = ParsePlaytestOptions(std::ssize(arguments), arguments.data(), options, scriptFile))
        return *exitStatus;

    const TemporaryFolder scratch;
    // Made once for all sessions, so a save written before a restart is there after it. The
    // children leave by exit or _exit, which does not destroy `scratch`; the folder goes when the
    // parent returns.
    if (options.platform.home.empty()) options.platform.home = scratch.Path() / "home";

    // Each session is a process of its own, so that nothing but the disk survives a restart.
    auto* endTime =
        new (mmap(nullptr, sizeof(DateTime), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) DateTime;
    for (const Session& session : ReadSessions(script)) {
        const pid_t child = fork();
        if (child == 0) std::exit(Play(options, session, scriptFile == "-" ? "script" : scriptFile, *endTime));
        // Starts as a failure, so that a wait that brings no status does not pass for success.
        int status = 1;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) fmt::print(stderr, "The game died of signal {}\n", WTERMSIG(status));
        if (status != 0) return 1;
        // The child wrote this through the shared mapping. A session that ended at 12:00:00 with
        // "restart 60" is followed by one that starts at 12:01:00.
        options.platform.virtualNow = *endTime + TimeSpan::FromSeconds(session.secondsUntilNext);
        // Gives the next session other random numbers, but the same ones on each run of the
        // script: seed 7 is followed by 8, and no seed by 2.
        options.platform.seed = options.platform.seed.value_or(1) + 1;
    }
    return 0;
}
