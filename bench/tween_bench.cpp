// One frame of 1000 running tweens: plain values through a getter and a setter (the library's
// own cost), and transform shortcuts on 1000 objects (what a busy screen pays).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
namespace Tweens = engine::Tweens;

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Plays a few frames first, so that every tween has read its start values and the figures are
// those of running tweens. Advance is called directly so that a callgrind run collecting only
// TweenManager::Update counts the measured frames alone.
void WarmUp(engine::TweenManager& manager) {
    for (int i = 0; i < 3; ++i) {
        manager.BeginFrame();
        manager.Advance(kFrame, kFrame);
    }
}

void BM_ValueTweens(benchmark::State& state) {
    engine::TweenManager manager;
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // Endless yoyos with staggered lengths, so that every frame some turn round.
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    WarmUp(manager);
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_ValueTweens);

void BM_TransformTweens(benchmark::State& state) {
    // Objects need an engine; the tweens run in a manager of their own, made first so that the
    // shortcuts use it, and stepped without the rest of the loop.
    engine::TweenManager manager;
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform& t = engine::GameObject::Create("coin").transform();
        Tweens::Scale(t, 1.2f, 0.5f + 0.001f * i)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Yoyo);
    }
    WarmUp(manager);
    for (auto _ : state) manager.Update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TransformTweens);

}  // namespace

BENCHMARK_MAIN();
