// The whole game headless, as the scenario driver runs it: the menu and play scenes with the HUD,
// the heaviest level's ropes simulated, its trigger passes and every view laid out. Frames at
// rest, frames while a pin is dragged across the board, and the level load itself, first and
// again.

#include <benchmark/benchmark.h>

#include <fstream>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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
#include "engine/rope/RopeSolver.h"
#include "game/core/GameScenes.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/RopeSaveLoad.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A running game on a virtual clock with a level open and settled.
struct Game {
    explicit Game(GameMode mode, int level, int settleFrames = 120) {
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        engine::Preferences::SetCurrent(&prefs);
        InstallGameServices(engine, true);
        engine.System<engine::RenderSystem>().SetPresenting(false);  // as the headless game
        OpenMenuScene(engine);
        PlayLevel(mode, level, engine.scenes());
        Run(settleFrames);  // loaded, the HUD up, the ropes settled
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

// An idle frame: the level left alone for 10 s, long enough for ropes that come to rest to sleep,
// on the tutorial (Normal 1, two ropes) and on the heaviest level (Boss 2); `asleep` counts the
// ropes that sleep.
void IdleFrame(benchmark::State& state) {
    const auto mode = static_cast<GameMode>(state.range(0));
    Game game(mode, int(state.range(1)), 600);
    for (auto _ : state) game.Run(1);
    int asleep = 0;
    game.engine.scenes().ForEachRoot([&](engine::GameObject& root) {
        for (engine::RopeActor* actor : root.GetComponentsInChildren<engine::RopeActor>())
            asleep += actor->HasRope() && actor->solver()->solver().IsAsleep(actor->id()) ? 1 : 0;
    });
    state.counters["asleep"] = asleep;
}
BENCHMARK(IdleFrame)
    ->ArgNames({"mode", "level"})
    ->Args({int(GameMode::Normal), 0})
    ->Args({int(GameMode::Boss), 1})
    ->Unit(benchmark::kMicrosecond);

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

std::string ReadAsset(const std::string& name) {
    std::ifstream in(engine::Resources::PathOf(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The heaviest level's template instantiated and its ropes made, then destroyed again.
// `parsed:0` is the level as a run without a loading screen first meets it: its template and its
// rope snapshot read from the disk and parsed, then made (the pieces it is built of are parsed
// once, as the menu scene already uses them). `parsed:1` is the level made again from the parsed
// template, as every later load of it, and its first load after the loading screens prepared it.
void LevelLoad(benchmark::State& state) {
    const bool parsed = state.range(0) != 0;
    Game game(GameMode::Boss, 1);
    const std::string name = "levels/Boss/Level 2";
    for (auto _ : state) {
        engine::GameObject* level = nullptr;
        if (parsed) {
            level = engine::Instantiate(name);
        } else {
            std::string error;
            benchmark::DoNotOptimize(
                RopeSaveLoad::Parse(ReadAsset("LevelsData/Boss/Level 2.json"), error));
            std::shared_ptr<const nlohmann::json> json =
                engine::Resources::ParseJson(ReadAsset(name + ".json"), name);
            level = &engine::Instantiate(
                engine::Template(name, std::move(json)));
        }
        benchmark::DoNotOptimize(level->GetComponentsInChildren<engine::RopeActor>().size());
        state.PauseTiming();
        engine::Destroy(level);
        game.Run(1);
        state.ResumeTiming();
    }
}
BENCHMARK(LevelLoad)->ArgName("parsed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
