// The physics world's trigger pass and picking raycast on a board-like scene: pins with trigger
// capsules standing in box trigger slots, solid bolts, and rope volumes (convex clouds of 40
// points, the rope check's triggers) winding between them. Every pass finds every overlap again
// and tells both objects' listeners (Stay calls) — what a rope check step costs.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/Physics.h"

namespace {

class Listener : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { ++calls; }
    void OnTriggerStay(engine::Collider&) override { ++calls; }
    int calls = 0;
};

constexpr int kRopes = 12;
constexpr int kRopePoints = 40;

// `count` colliders over a 6 x 10 board: 12 rope volumes (when `ropes`), then pins, slots and
// bolts in turn on a grid dense enough that each pin meets its slot and slots their neighbours.
void BuildBoard(int count, bool ropes) {
    const int ropeCount = ropes ? kRopes : 0;
    for (int r = 0; r < ropeCount; ++r) {
        engine::GameObject& go = engine::GameObject::Create("rope");
        go.SetTag("Rope");
        go.AddComponent<Listener>();
        auto& volume = go.AddComponent<engine::ConvexCollider>();
        volume.isTrigger = true;
        volume.radius = 0.07f;
        std::vector<glm::vec3> points;
        for (int i = 0; i < kRopePoints; ++i) {
            const float t = float(i) / float(kRopePoints - 1);
            points.push_back(
                {-3.0f + 6.0f * t, 0.07f, -5.0f + 0.8f * r + 0.6f * std::sin(7.0f * t + r)});
        }
        volume.SetPoints(points);
    }
    const int rest = count - ropeCount;
    const int columns = 12;
    for (int i = 0; i < rest; ++i) {
        engine::GameObject& go = engine::GameObject::Create("piece");
        go.AddComponent<Listener>();
        const int cell = i / 3;
        go.transform().SetPosition(
            {-3.0f + 0.5f * float(cell % columns), 0.0f, -5.0f + 0.47f * float(cell / columns)});
        switch (i % 3) {
            case 0: {
                go.SetTag("Pin");
                auto& body = go.AddComponent<engine::CapsuleCollider>();
                body.isTrigger = true;
                body.radius = 0.2f;
                body.height = 1.0f;
                break;
            }
            case 1: {
                go.SetTag("Slot");
                auto& slot = go.AddComponent<engine::BoxCollider>();
                slot.isTrigger = true;
                slot.size = {0.5f, 0.2f, 0.5f};
                break;
            }
            default: {
                go.SetTag("Bolt");
                go.transform().SetPosition(go.transform().Position() + glm::vec3(0.25f, 0, 0.2f));
                auto& bolt = go.AddComponent<engine::CylinderCollider>();
                bolt.radius = 0.1f;
                bolt.height = 0.6f;
                break;
            }
        }
    }
}

void TriggerPass(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    BuildBoard(int(state.range(0)), state.range(1) != 0);
    engine::Physics& physics = engine::Physics::Instance();
    physics.FixedStep(1.0f / 60.0f);
    for (auto _ : state) physics.FixedStep(1.0f / 60.0f);
    state.counters["overlaps"] = double(physics.OverlapCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// {colliders, rope volumes on}: a level's worth (12 ropes, 64 pieces), then ~300 and 1000
// colliders with and without the rope check's volumes.
BENCHMARK(TriggerPass)
    ->ArgNames({"colliders", "ropes"})
    ->Args({76, 1})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

// The exact tests alone over the ~300-collider board's candidate pairs: the shipped choice
// (closed forms, then portal refinement) against GJK for every pair, in the same run.
void NarrowPhase(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    BuildBoard(300, true);
    std::vector<engine::physics::Shape> shapes;
    std::vector<engine::physics::Aabb> bounds;
    for (engine::Collider* c : engine::Physics::Instance().Colliders()) {
        shapes.push_back(c->WorldShape());
        bounds.push_back(engine::physics::Bounds(shapes.back()));
    }
    const std::vector<uint8_t> skip(shapes.size(), 0);
    engine::physics::BroadPhase broadPhase;
    const auto pairs = broadPhase.FindPairs(bounds, skip);
    const bool gjk = state.range(0) != 0;
    for (auto _ : state) {
        int overlapping = 0;
        for (const auto& [i, j] : pairs) {
            const auto& a = shapes[size_t(i)];
            const auto& b = shapes[size_t(j)];
            overlapping += gjk ? engine::physics::OverlapGjk(a, b) : engine::physics::Overlap(a, b);
        }
        benchmark::DoNotOptimize(overlapping);
    }
    state.counters["pairs"] = double(pairs.size());
}
BENCHMARK(NarrowPhase)->ArgName("gjk")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A pin picked under a finger: the nearest "Pin" along a ray straight down.
void PickRaycast(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    BuildBoard(300, true);
    const engine::Physics& physics = engine::Physics::Instance();
    int hits = 0;
    for (auto _ : state) {
        const auto hit = physics.Raycast({{0.0f, 10.0f, -2.0f}, {0, -1, 0}}, 20.0f, "Pin");
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hits > 0 ? 1 : 0;
}
BENCHMARK(PickRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
