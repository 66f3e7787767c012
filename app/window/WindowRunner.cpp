#include "app/window/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "app/Bootstrap.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Preparation.h"
#include "engine/core/Log.h"
#include "engine/input/RawInput.h"
#include "engine/input/RawInputFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRumble.h"
#include "engine/platform/WindowClock.h"
#include "engine/platform/WindowSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "game/art/LevelArt.h"
#include "game/core/GamePreparation.h"
#include "game/core/GameScenes.h"

namespace {

constexpr double kScriptFrame = 1.0 / 60.0;
// Frames run before timing starts: shader compiles and first uploads are not what is measured.
constexpr int kWarmUpFrames = 30;

void PrintFrameStats(std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) {
        return milliseconds[static_cast<size_t>(share *
                                                static_cast<double>(milliseconds.size() - 1))];
    };
    double total = 0.0;
    for (double ms : milliseconds) total += ms;
    std::printf("frames %zu  median %.2f ms  mean %.2f ms  p90 %.2f ms  max %.2f ms\n",
                milliseconds.size(), at(0.5), total / static_cast<double>(milliseconds.size()),
                at(0.9), milliseconds.back());
}

}  // namespace

int RunWindow(const Options& options) {
    const WindowOptions& w = options.window;
    // A script drives the window on a virtual clock, frame by frame as headless, so that what it
    // checks does not depend on how fast this machine draws.
    engine::WindowClock windowClock;
    engine::VirtualClock scriptClock;
    const bool scripted = !options.script.empty();
    engine::Engine engine(scripted ? static_cast<engine::Clock&>(scriptClock) : windowClock);
    engine::WindowSystem& windows = engine.System<engine::WindowSystem>();
    InstallGameServices(engine, scripted, options.freshData);
    engine::RenderSystem& renderer = engine.System<engine::RenderSystem>();
    engine::AudioSystem& audio = engine.System<engine::AudioSystem>();
    engine::gl::GlRenderBackend* gl = nullptr;
    try {
        engine::Window& window =
            windows.Open({"Knotfall", w.width, w.height, w.vsync && !w.frameStats});
        auto backend = std::make_unique<engine::gl::GlRenderBackend>();
        gl = backend.get();
        const glm::ivec2 size = window.drawableSize();
        gl->SetWindowSize(size.x, size.y);
        engine::Log::Info(gl->Describe());
        renderer.SetBackend(std::move(backend));
    } catch (const std::runtime_error& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    windows.onResized = [gl](int width, int height) {
        gl->SetWindowSize(width, height);
    };
    // In the background the game stands still and is silent, as on a phone.
    windows.onFocusChanged = [&windowClock, &audio](bool focused) {
        windowClock.SetPaused(!focused);
        audio.SetPaused(!focused);
    };
    // Without a sound device the one warning says so and the game plays on silently.
    const bool heard = audio.OpenDevice();
    if (heard)
        engine::Log::Info(audio.Describe());
    // Mouse and touch reach the touch-input layer through the raw input the window fills.
    engine::RawInputFingers fingers(engine.System<engine::RawInput>());
    engine::TouchInput& touch = engine.System<engine::TouchInput>();
    touch.AddSource(fingers);
    auto previousHaptics = engine::Haptics::SetBackend(engine::MakeRumbleHaptics());

    OpenStartScene(options, engine);
    if (options.StartsAt() != Options::Start::Menu) {
        // The loading screens prepare the glyphs and the level art a slice of a frame at a time.
        const glm::ivec2 size = windows.window()->drawableSize();
        QueueWindowPreparation(engine.System<engine::Preparation>(), renderer, glm::vec2(size));
    } else {
        // No loading screen: the level art is drawn out of sight with the first frame, while the
        // menu is up, so that the first level still shows as quickly as a later one.
        renderer.Prepare(art::LevelArtPreparation());
    }
    if (options.level)
        PlayLevel(options.level->first, options.level->second, engine.scenes());

    int exitCode = 0;
    if (scripted)
        exitCode = RunScenarioFile(options.script, engine, scriptClock, kScriptFrame,
                                   heard ? ScenarioPace::RealTime : ScenarioPace::Free,
                                   options.frameTimes);
    bool screenshotAsked = false;
    std::vector<double> frameTimes;
    // --frames N stops the window after N frames, as it stops a headless run.
    const auto framesLeft = [&] {
        return !options.frames || engine.time().frameCount < *options.frames;
    };
    while (!scripted && !engine.QuitRequested() && framesLeft()) {
        const auto start = std::chrono::steady_clock::now();
        engine.Tick();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (w.frameStats && engine.time().frameCount > kWarmUpFrames) {
            frameTimes.push_back(ms);
            if (static_cast<int>(frameTimes.size()) >= *w.frameStats) {
                PrintFrameStats(frameTimes);
                engine.Quit();
            }
        }
        if (!w.screenshot.empty() && !screenshotAsked && engine.time().time >= w.screenshotAfter) {
            screenshotAsked = true;
            renderer.RequestScreenshot(w.screenshot, [&](bool ok, const std::string& message) {
                if (ok)
                    engine::Log::Info("screenshot saved to " + message);
                else
                    exitCode = 1;
                engine.Quit();
            });
        }
    }
    touch.RemoveSource(fingers);
    engine::Haptics::SetBackend(std::move(previousHaptics));
    return exitCode;
}
