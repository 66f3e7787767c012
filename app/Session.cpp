#include "app/Session.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include "app/Bootstrap.h"

#include "app/scenario/ScenarioRunner.h"
#include "app/window/WindowRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/WallClock.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameScenes.h"

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

// Headless: the same loop on a virtual clock that moves one frame length per frame. The wall
// clock follows it from the moment the run starts, so timers run at game speed.
int RunHeadless(const Options& options) {
    engine::VirtualClock clock;
    engine::WallClock::FollowClock(
        clock, engine::DateTime::FromSystemTime(std::chrono::system_clock::now()));
    int exitCode = 0;
    {
        engine::Engine engine(clock);
        InstallGameServices(engine, true, options.freshData);
        engine.System<engine::RenderSystem>().SetPresenting(false);  // no window: nothing to show
        OpenStartScene(options, engine);
        if (options.level)
            PlayLevel(options.level->first, options.level->second, engine.scenes());
        if (!options.script.empty()) {
            exitCode = RunScenarioFile(options.script, engine, clock, kHeadlessFrame,
                                       ScenarioPace::Free, options.frameTimes);
        } else {
            const int frames = options.frames.value_or(0);
            for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
                clock.Advance(kHeadlessFrame);
                engine.Tick();
            }
        }
    }
    engine::WallClock::FollowSystemTime();
    return exitCode;
}

// The file every run starts from: an assets folder without it is not the game's.
std::filesystem::path MenuSceneFile() {
    return std::filesystem::path("scenes") / (std::string(kMenuScene) + ".json");
}

// Without --assets: the assets beside the program or above it (an installed game, or a build
// folder inside the repository: build/release/knotfall), so that it runs from any folder; else
// ./assets.
std::filesystem::path FindAssets() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (const char* up : {"assets", "../assets", "../../assets"}) {
            const std::filesystem::path candidate = program.parent_path() / up;
            if (std::filesystem::exists(candidate / MenuSceneFile(), error))
                return candidate.lexically_normal();
        }
    }
    return "assets";
}

}  // namespace

int RunSession(const Options& options) {
    engine::Resources::SetRoot(
        options.assetsDir.empty() ? FindAssets() : std::filesystem::path(options.assetsDir));
    if (!std::filesystem::exists(engine::Resources::PathOf(MenuSceneFile().string()))) {
        std::fprintf(stderr,
                     "knotfall: no game assets in %s (missing resource %s); give the assets "
                     "folder with --assets DIR\n",
                     engine::Resources::Root().string().c_str(),
                     engine::Resources::PathOf(MenuSceneFile().string()).string().c_str());
        return 1;
    }
    engine::PlatformOptions platformOptions;
    if (!options.dataDir.empty())
        platformOptions.dataDirectory = options.dataDir;
    platformOptions.freshData = options.freshData;
    platformOptions.headless = options.headless;
    std::string error;
    // Kept for the whole run: going out of scope saves the preferences and closes the log.
    const auto platform = engine::PlatformServices::Start(platformOptions, error);
    if (!platform) {
        engine::Log::Error(error);
        return 1;
    }
    return options.headless ? RunHeadless(options) : RunWindow(options);
}
