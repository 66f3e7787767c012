// The whole game headless, as the scenario driver runs it: the menu and play scenes with the HUD,
// the heaviest level's ropes simulated, its trigger passes and every view laid out. Frames at
// rest, frames while a pin is dragged across the board, and the level load itself.

#include <benchmark/benchmark.h>

#include <glm/common.hpp>

#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/input/SimulatedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/rope/RopeActor.h"
#include "game/core/GameScenes.h"
#include "game/features/pin/PinMovementController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A running game on a virtual clock with a level open and settled.
struct Game {
    explicit Game(GameMode mode, int level) {
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        engine::Preferences::SetCurrent(&prefs);
        InstallGameServices(engine, true);
        engine.System<engine::RenderSystem>().SetPresenting(false);  // as the headless game
        OpenMenuScene(engine);
        PlayLevel(mode, level, engine.scenes());
        Run(120);  // loaded, the HUD up, the ropes at rest
    }
    ~Game() { engine::Preferences::SetCurrent(nullptr); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrame);
            engine.Tick();
        }
    }

    engine::Preferences prefs;  // in memory
    engine::VirtualClock clock;
    engine::Engine engine{clock};
};

PinMovementController* FindPin(const std::string& name) {
    PinMovementController* found = nullptr;
    engine::Engine::Current().scenes().ForEachRoot([&](engine::GameObject& root) {
        for (PinMovementController* pin : root.GetComponentsInChildren<PinMovementController>())
            if (pin->gameObject().name() == name)
                found = pin;
    });
    return found;
}

void PlayFrameAtRest(benchmark::State& state) {
    Game game(GameMode::Boss, 1);
    for (auto _ : state) game.Run(1);
}
BENCHMARK(PlayFrameAtRest)->Unit(benchmark::kMicrosecond);

// A finger carries a pin (the yellow rope's, in the far left corner) over the board towards the
// middle and back, a second each way: the rope follows, its length changes, it lands on the
// ropes it is carried over.
void PlayFrameDraggingAPin(benchmark::State& state) {
    Game game(GameMode::Boss, 1);
    engine::SimulatedFingers fingers;
    engine::TouchInput::Instance().AddSource(fingers);
    engine::Camera* camera = engine::Camera::main();
    const glm::vec2 left(camera->WorldToScreenPoint({-1.5f, 0.0f, 2.0f}));
    const glm::vec2 right(camera->WorldToScreenPoint({0.0f, 0.0f, 0.8f}));
    auto* pin = FindPin("Yellow A");
    bool carried = false;
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame % 120) / 60.0f;
        fingers.Press(0, glm::mix(left, right, t < 1.0f ? t : 2.0f - t));
        game.Run(1);
        carried = carried || (pin && pin->isSelected);
        ++frame;
    }
    engine::TouchInput::Instance().RemoveSource(fingers);
    state.counters["pinCarried"] = carried ? 1 : 0;
}
BENCHMARK(PlayFrameDraggingAPin)->Unit(benchmark::kMicrosecond);

// The heaviest level's template instantiated and its ropes made, then destroyed again.
void LevelLoad(benchmark::State& state) {
    Game game(GameMode::Boss, 1);
    for (auto _ : state) {
        engine::GameObject* level = engine::Instantiate("levels/Boss/Level 2");
        benchmark::DoNotOptimize(level->GetComponentsInChildren<engine::RopeActor>().size());
        state.PauseTiming();
        engine::Destroy(level);
        game.Run(1);
        state.ResumeTiming();
    }
}
BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
