#include "app/Session.h"

#include <cstdio>
#include <filesystem>

#include "app/scenario/ScenarioRunner.h"
#include "app/window/WindowRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

// Headless: the same loop on a virtual clock that moves one frame length per frame.
int RunHeadless(const Options& options) {
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    if (!options.script.empty()) return RunScenarioFile(options.script, engine, clock, kHeadlessFrame);
    const int frames = options.frames.value_or(0);
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
        clock.Advance(kHeadlessFrame);
        engine.Tick();
    }
    return 0;
}

}  // namespace

int RunSession(const Options& options) {
    engine::Resources::SetRoot(options.assetsDir.empty()
                                   ? std::filesystem::path("assets")
                                   : std::filesystem::path(options.assetsDir));
    if (!options.headless)
        return RunWindow(options);
    return RunHeadless(options);
}
