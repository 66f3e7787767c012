// The worst frame of a whole played session, headless as the game runs it: the splash and the
// loading stage, the menu, a level won, its complete screen, the next level, a boss level
// (tests/scenarios/session_menu_to_boss.kfs, which the test suite runs too, from the menu).
// Loads and screen changes are where frames hitch, and the first level of a process is where most
// of it happens, so every measured session runs in a process of its own, started for it: "cold"
// times the process's first session, "warm" its second, played again on a fresh engine once the
// first one has gone. `splash:1` starts each session as a player's run starts, on the splash,
// whose frames are timed too; `splash:0` opens the menu at once, as scripts and --level do, so
// that nothing is prepared ahead.
//
// Frames are timed in the processor time of the game's thread, which is what the game's own work
// costs and does not count the time a shared machine gives to other programs (on a busy machine
// the wall time of a frame is mostly whether it was preempted); the wall time is kept beside it.
//
// The program starts itself as `session_bench --play-session N splash|menu` to play N sessions in
// a row and print one line per frame: session, frame, processor milliseconds, wall milliseconds,
// script line (0 before the script starts: the splash and the loading stage). Run that by hand to
// see where the slow frames fall:
//   session_bench --play-session 1 splash | sort -k3 -g | tail

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/scenario/ScenarioScript.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/WallClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameScenes.h"
#include "monetization/startup/StartupScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kPlaySessionFlag = "--play-session";
// Longer than the splash and the loading stage take together, at the longest.
constexpr int kMaxLoadingFrames = 60 * 30;

std::optional<ScenarioScript> ReadSessionScript(std::string& error) {
    std::ifstream in(KNOTFALL_SESSION_SCRIPT);
    if (!in) {
        error = std::string("cannot read ") + KNOTFALL_SESSION_SCRIPT;
        return std::nullopt;
    }
    return ParseScenario(in, KNOTFALL_SESSION_SCRIPT, error);
}

// The processor time of this thread and the wall time, in milliseconds.
struct Stopwatch {
    double cpu = ThreadMilliseconds();
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();

    static double ThreadMilliseconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
    }
    // "cpu wall", for a frame's line.
    void Print(int session, int frame, int line) const {
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall)
                .count();
        std::printf("%d %d %.4f %.4f %d\n", session, frame, ThreadMilliseconds() - cpu, wallMs,
                    line);
    }
};

// The scenario driver's loop, with every frame timed and printed.
class TimedContext final : public engine::ScenarioContext {
public:
    TimedContext(engine::Engine& engine, engine::VirtualClock& clock, int session)
        : engine_(engine), clock_(clock), session_(session) {}

    void RunFrames(int frames) override {
        for (int i = 0; i < frames; ++i) {
            const Stopwatch stopwatch;
            clock_.Advance(kFrame);
            engine_.Tick();
            stopwatch.Print(session_, frame_++, line);
        }
    }
    void RunSeconds(double seconds) override {
        const double end = clock_.Now() + seconds - 1e-9;
        while (clock_.Now() < end) RunFrames(1);
    }
    void Print(const std::string&) override {}

    int line = 0;  // the script line being run

private:
    engine::Engine& engine_;
    engine::VirtualClock& clock_;
    int session_;
    int frame_ = 0;
};

// Runs frames until the menu scene has taken over from the loading stage.
std::optional<std::string> RunUntilMenu(engine::Engine& engine, TimedContext& context) {
    for (int i = 0; i < kMaxLoadingFrames; ++i) {
        const engine::Scene* active = engine.scenes().GetActiveScene();
        if (active && active->name() == kMenuScene)
            return std::nullopt;
        context.RunFrames(1);
    }
    return "the menu did not open after the loading stage";
}

// One session as `knotfall --headless --fresh-data` plays it: the platform services on a data
// directory of its own (saves reach the disk as they do for a player), the splash (or the menu
// scene) opened, then the script once the menu is up. Opening the first scene before the first
// frame is printed as frame -1.
int PlaySession(const ScenarioScript& script, int session, bool fromSplash) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("knotfall-session-" + std::to_string(getpid()));
    std::string error;
    engine::PlatformOptions options;
    options.dataDirectory = dataDir;
    options.freshData = true;
    options.headless = true;
    int exitCode = 0;
    {
        const auto platform = engine::PlatformServices::Start(options, error);
        if (!platform) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        engine::VirtualClock clock;
        engine::WallClock::FollowClock(
            clock, engine::DateTime::FromSystemTime(std::chrono::system_clock::now()));
        engine::Engine engine(clock);
        InstallGameServices(engine, true);  // nobody at the screen, as headless
        engine.System<engine::RenderSystem>().SetPresenting(false);  // as the headless game
        const Stopwatch stopwatch;
        if (fromSplash)
            OpenSplashScene(engine);
        else
            OpenMenuScene(engine);
        stopwatch.Print(session, -1, 0);
        TimedContext context(engine, clock, session);
        if (const auto failed = RunUntilMenu(engine, context)) {
            std::fprintf(stderr, "%s\n", failed->c_str());
            exitCode = 1;
        }
        for (const ScenarioLine& line : exitCode ? std::vector<ScenarioLine>() : script.lines) {
            context.line = line.number;
            const engine::ScenarioCommand* command = engine::ScenarioCommands::Find(line.words[0]);
            const std::vector<std::string> args(line.words.begin() + 1, line.words.end());
            const auto failed = command ? command->run(context, args)
                                        : std::optional<std::string>("unknown command");
            if (failed) {
                std::fprintf(stderr, "%s:%d: %s: %s\n", script.name.c_str(), line.number,
                             line.text.c_str(), failed->c_str());
                exitCode = 1;
                break;
            }
        }
    }
    engine::WallClock::FollowSystemTime();
    std::error_code ignored;  // a directory left behind in /tmp is no reason to fail the run
    std::filesystem::remove_all(dataDir, ignored);
    return exitCode;
}

int PlaySessions(int count, bool fromSplash) {
    std::string error;
    const auto script = ReadSessionScript(error);
    if (!script) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
    for (int session = 0; session < count; ++session) {
        if (int failed = PlaySession(*script, session, fromSplash))
            return failed;
    }
    return 0;
}

struct TimedFrame {
    int session, frame;
    double milliseconds;  // processor time
    double wallMilliseconds;
    int line;
};

// Plays `sessions` sessions in a new process of this program and reads its frames back.
std::vector<TimedFrame> PlayInNewProcess(int sessions, bool fromSplash, std::string& error) {
    // Resolved here: under popen's shell /proc/self/exe would be the shell.
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " +
                                kPlaySessionFlag + " " + std::to_string(sessions) +
                                (fromSplash ? " splash" : " menu");
    FILE* child = popen(command.c_str(), "r");
    std::vector<TimedFrame> frames;
    if (!child) {
        error = "cannot start " + command;
        return frames;
    }
    TimedFrame f{};
    while (std::fscanf(child, "%d %d %lf %lf %d", &f.session, &f.frame, &f.milliseconds,
                       &f.wallMilliseconds, &f.line) == 5)
        frames.push_back(f);
    if (pclose(child) != 0)
        error = command + " failed";
    return frames;
}

// warm 0: cold, the first session of a process; 1: warm, the second. splash 1: from the splash;
// 0: the menu at once. The time reported is the session's worst frame in processor time
// (worstWallMs: the worst in wall time); the label names the script line it fell in (line 0: the
// loading screens).
void SessionWorstFrame(benchmark::State& state) {
    const int measured = int(state.range(0));
    const bool fromSplash = state.range(1) != 0;
    std::string error;
    const auto script = ReadSessionScript(error);
    std::map<int, std::string> lineText;
    if (script) {
        for (const ScenarioLine& line : script->lines) lineText[line.number] = line.text;
    }
    for (auto _ : state) {
        const std::vector<TimedFrame> frames = PlayInNewProcess(measured + 1, fromSplash, error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        TimedFrame worst{};
        double worstWall = 0.0;
        int count = 0;
        int over1 = 0;
        double total = 0.0;
        double openScene = 0.0;
        for (const TimedFrame& f : frames) {
            if (f.session != measured)
                continue;
            if (f.frame < 0) {
                openScene = f.milliseconds;
                continue;
            }
            ++count;
            total += f.milliseconds;
            over1 += f.milliseconds > 1.0 ? 1 : 0;
            if (f.milliseconds > worst.milliseconds)
                worst = f;
            worstWall = std::max(worstWall, f.wallMilliseconds);
        }
        state.SetIterationTime(worst.milliseconds / 1000.0);
        state.counters["frames"] = count;
        state.counters["over1ms"] = over1;
        state.counters["meanMs"] = count ? total / count : 0.0;
        state.counters["openSceneMs"] = openScene;
        state.counters["worstFrame"] = worst.frame;
        state.counters["worstWallMs"] = worstWall;
        state.SetLabel("worst in line " + std::to_string(worst.line) + ": " +
                       (worst.line == 0 ? "the loading screens" : lineText[worst.line]));
    }
}
BENCHMARK(SessionWorstFrame)
    ->ArgNames({"warm", "splash"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kPlaySessionFlag) == 0)
        return PlaySessions(std::max(1, std::atoi(argv[2])), std::strcmp(argv[3], "splash") == 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
