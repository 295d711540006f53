// Prints how fast and how large the game is, as name=value lines, next to a floor measured on the same machine.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bench/FrameMeter.h"
#include "bench/Scenes.h"
#include "engine/core/Time.h"
#include "tests/engine/support/TemporaryFolder.h"
#include "tests/playtest/StagePlayer.h"

namespace {

using Frame = FrameMeter::Frame;
using Frames = std::vector<Frame>;

// Odd, so that the median is a run that took place: of three sorted values, index 3 / 2 = 1 is the
// middle one.
constexpr int STARTS = 3;

// Takes its own copy, because it sorts by the chosen member. An even count gives the upper of the
// two middle values, so four values give index 2. An empty list makes at() throw.
template <class T>
double Median(std::vector<T> values, double T::* figure) {
    std::ranges::sort(values, {}, figure);
    return values.at(values.size() / 2).*figure;
}

// Rounds to two decimals and then prints five significant digits, so 1234.567 becomes 1234.57 and
// comes out as 1234.6. The flush shows each figure while later measurements still run, and keeps
// it if one of them ends the process.
void Print(std::string_view name, double value, std::string_view remark = "") {
    fmt::print("{:<25} {}\n", fmt::format("{}={:.5g}", name, std::round(value * 100) / 100), remark);
    std::fflush(stdout);
}

// The aim is only printed: missing it neither throws nor changes the exit status. A value of 6
// over a floor of 4 reads 1.50 x.
void PrintAgainstFloor(std::string_view name, double value, double floor, double allowed) {
    Print(name, value, fmt::format("# {:.2f} x a floor of {:.2f}; aim: at most {} x", value / floor, floor, allowed));
}

// The two medians are taken separately and may come from different frames, so the printed ratio is
// one of medians, not a median of ratios.
void PrintMedian(std::string_view name, const Frames& frames) {
    PrintAgainstFloor(name, Median(frames, &Frame::total), Median(frames, &Frame::floor), 1.5);
}

struct Process {
    double milliseconds;
    double peakMib;
};

// Runs a program that lies beside this one and waits for its end. The arguments point into the
// words themselves, so the words must not change once the pointers have been taken.
Process RunProgram(std::vector<std::string> words) {
    words[0] = Folders::OfExecutable() / words[0];
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Taken before the spawn, so that creating and loading the process counts as well.
    const double start = Milliseconds(CLOCK_MONOTONIC);
    pid_t child = 0;
    // Stays 1 if the spawn fails, so that the one test below catches a failed spawn, a non-zero
    // exit and death by a signal.
    int status = 1;
    rusage usage{};
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        wait4(child, &status, 0, &usage);
    if (status != 0) throw std::runtime_error(words[0] + " failed");
    // Linux counts ru_maxrss in KiB, so 51200 becomes 50 MiB.
    return {Milliseconds(CLOCK_MONOTONIC) - start, usage.ru_maxrss / 1024.0};
}

// In real time, because a player sits through the fades as well.
[[noreturn]] void StartAndExit(const LaunchOptions& options) {
    Playtest game(options);
    FrameMeter meter(game, CLOCK_MONOTONIC);
    double previous = Milliseconds(CLOCK_MONOTONIC);
    // Paces the frames by the clock. If a step of 20 ms is asked for and 5 have passed, it sleeps
    // for 15; if 30 have passed, the negative sleep returns at once and the engine steps by the
    // full 30.
    game.SetStepper([&](float seconds) {
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(previous + seconds * 1000 - Milliseconds(CLOCK_MONOTONIC)));
        const double now = Milliseconds(CLOCK_MONOTONIC);
        // The exchange hands out the old time and stores the new one, so any oversleeping goes
        // into this step and the steps add up to real time.
        game.GetEngine().Step((now - std::exchange(previous, now)) / 1000);
        meter.DrawFrame();
    });
    game.Await(Scenes::DoesLobbyTakeTaps, "the lobby");
    // Skips destructors and exit handlers, so that the parent times the start and not the
    // teardown.
    std::_Exit(0);
}

// Returns the floor's memory. A child's peak starts from its parent's, so this comes while the benchmark is small.
double MeasureStart(const std::string& home) {
    // Leaves a save in the home folder for the starts below to load. Its own time and memory are
    // dropped.
    RunProgram({"bench", "--home", home, "--part", "save"});
    std::vector<Process> floors;
    std::vector<Process> starts;
    // Floor and start take turns, so that a change in the machine's load falls on both.
    for (int i = 0; i < STARTS; ++i) {
        floors.push_back(RunProgram({"bench_floor"}));
        starts.push_back(RunProgram({"bench", "--home", home, "--part", "start"}));
    }
    Print("floor_start_ms", Median(floors, &Process::milliseconds));
    Print("floor_rss_mib", Median(floors, &Process::peakMib));
    PrintAgainstFloor("start_ms", Median(starts, &Process::milliseconds), Median(floors, &Process::milliseconds), 4);
    return Median(floors, &Process::peakMib);
}

// The slowest frame of all that were played, and what was going on.
struct Slowest {
    double milliseconds = 0;
    std::string during;
};

// All steps share one game, and each goes on from where the one before left it, so they cannot be
// reordered freely.
void MeasureFrames(Playtest& game, clockid_t clock, bool printsOpenings) {
    FrameMeter meter(game, clock);
    Frames played;
    Slowest slowest;
    // Every recording passes through here, so that the slowest frame and the list of played frames
    // cover them all. The recorded action must draw at least one frame, because the maximum of an
    // empty range is undefined. Of two equally slow frames the earlier is kept.
    const auto record = [&](std::string_view during, const std::function<void()>& play) {
        const Frames frames = meter.Record(play);
        played.insert(played.end(), frames.begin(), frames.end());
        const Frame& worst = std::ranges::max(frames, {}, &Frame::total);
        if (worst.total > slowest.milliseconds) slowest = {worst.total, std::string(during)};
        return frames;
    };
    const auto play = [&](std::string_view during, std::string_view script) {
        return record(during, [&] { game.Run(script); });
    };
    // The scripts run even if nothing is printed, because their frames count towards worst_ms.
    const auto open = [&](std::span<const Scenes::Opening> openings) {
        for (const auto& [screen, script] : openings) {
            const Frames frames = play(fmt::format("the first opening of {}", screen), script);
            if (!printsOpenings) continue;
            const Frame& worst = std::ranges::max(frames, {}, &Frame::total);
            Print(fmt::format("open.{}_ms", screen), worst.total,
                  fmt::format("# {:.2f} x its floor; {:.2f} ms of our own", worst.total / worst.floor, worst.own));
        }
    };

    Scenes::MakeLatePlayer(game);
    PrintMedian("lobby_ms", play("the lobby", "wait 1"));
    open(Scenes::ToShop());
    PrintMedian("shop_ms", play("scrolling the shop", "press 375,1100\nmove 375,300 1\nrelease"));

    Scenes::EnterStage(game);
    Scenes::CrowdStage(game);
    const Frames stage = play("a crowded stage", "wait 1");
    Print("floor_ms", Median(stage, &Frame::floor));
    PrintMedian("stage_ms", stage);
    // Here only our own share is held against the floor: with a floor of 4 ms, the aim allows 0.6
    // ms.
    PrintAgainstFloor("cpu_ms", Median(stage, &Frame::own), Median(stage, &Frame::floor), 0.15);
    Print("draw_calls", Median(stage, &Frame::drawCalls), "# aim: at most 30");
    game.Run("give 45003 2\ngive 45004 2\ngive 45005 2");  // One of each boost, so that the stage offers them.
    open(Scenes::StageOpenings());

    // After the stage, so that it is measured as before: the language list, for one, fills pages of glyphs.
    game.Run("arrive Tutorial\nwait 1");
    open(Scenes::LobbyOpenings());

    // A season saves at every move.
    game.Run("tap Season\nawait UI_Base_SeasonGame\nwait 2");
    record("playing a season", [&] { StagePlayer(game).Play(0.3f, 4); });
    open(Scenes::SeasonOpenings());
    // One single frame against the median floor of all frames: a median of 4 ms puts the aim at 16
    // ms.
    PrintAgainstFloor("worst_ms", slowest.milliseconds, Median(played, &Frame::floor), 4);
    fmt::print("# The slowest frame came during {}.\n", slowest.during);
}

// Divides game time by time on the given clock: 120 game seconds played in 800 ms give 120 * 1000
// / 800 = 150.
void MeasureSimulation(Playtest& game, clockid_t clock) {
    Scenes::EnterStage(game);
    const double gameStart = Time::UnscaledElapsed();
    const double start = Milliseconds(clock);
    StagePlayer(game).Play(0.4f, 120);
    Print("sim_speed", (Time::UnscaledElapsed() - gameStart) * 1000 / (Milliseconds(clock) - start),
          "# aim: at least 100");
}

// The folder is declared before the game and so outlives it. The game gets a home of its own,
// apart from the save that the start runs use.
void MeasureAll(LaunchOptions options, clockid_t clock, bool printsOpenings) {
    const TemporaryFolder scratch;
    const double floorMib = MeasureStart(scratch / "start");

    options.platform.home = scratch / "play";
    Playtest game(options);
    MeasureFrames(game, clock, printsOpenings);
    rusage usage{};
    // Read before the simulation, because a peak never falls again and would then include it.
    getrusage(RUSAGE_SELF, &usage);
    Print("rss_mib", usage.ru_maxrss / 1024.0, fmt::format("# aim: at most {:.0f}", floorMib + 150));
    MeasureSimulation(game, clock);
}

}  // namespace

// Without a part it runs the whole benchmark, which starts this same program again for the parts
// "save" and "start".
int main(int argc, char** argv) {
    LaunchOptions options;
    std::string part;
    bool usesCpuTime = false;
    bool printsOpenings = false;
    const auto addOptions = [&](CLI::App& app) {
        app.description("Measures the game against bare SDL.");
        app.add_flag("--cpu-time", usesCpuTime, "Time frames by the processor time of all threads, for a busy machine");
        app.add_flag("--openings", printsOpenings, "Also print the slowest frame of opening each screen");
        app.add_option("--part", part)->group("");  // What the benchmark runs in a process of its own.
    };
    // An optional that holds 0 still counts as true, so a status of success ends the program here
    // too.
    if (const std::optional<int> exitStatus = ParseCommandLine(argc, argv, options, addOptions)) return *exitStatus;

    try {
        if (part == "start") StartAndExit(options);
        if (part == "save") {
            Playtest game(options);
            Scenes::MakeLatePlayer(game);
        } else {
            // The choice of clock does not reach the start times, which RunProgram takes from the
            // monotonic clock.
            MeasureAll(options, usesCpuTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, printsOpenings);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // In a child, this status makes RunProgram throw in the parent.
        return 1;
    }
    return 0;
}
