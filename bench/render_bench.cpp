// The renderer's share of a headless frame: working out what a board of the heaviest size would
// draw (cameras, layer culling, sorting, shadow bounds) with the null back-end, and rebuilding
// rope tubes of the size the rope simulation produces.

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/Shapes.h"

namespace {

using engine::art::ArtLibrary;

constexpr int kRopes = 12;
constexpr int kParticlesPerRope = 40;

// A gently waving line across the board at a height between 0.2 and 0.4. Ropes lie 0.5 apart in z,
// from -3 for rope 0 to 2.5 for rope 11.
std::vector<glm::vec3> RopePath(int rope) {
    std::vector<glm::vec3> path;
    for (int i = 0; i < kParticlesPerRope; ++i) {
        // Dividing by 39 rather than 40 makes the last t exactly 1, so the path runs the full way
        // from x = -2 to x = 2.
        const float t = static_cast<float>(i) / (kParticlesPerRope - 1);
        path.emplace_back(-2.0f + 4.0f * t, 0.3f + 0.1f * std::sin(t * 6.0f), -3.0f + 0.5f * rope);
    }
    return path;
}

// `mesh` serves both as the object's name and as the art library key; the materials are assigned
// in the order given.
void Piece(const char* mesh, std::vector<std::string> materials, glm::vec3 position) {
    auto& r = engine::GameObject::Create(mesh).AddComponent<engine::MeshRenderer>();
    r.transform().SetPosition(position);
    r.mesh = ArtLibrary::GetMesh(mesh);
    std::vector<std::shared_ptr<engine::Material>> list;
    for (const auto& m : materials)
        list.push_back(ArtLibrary::GetMaterial(m));
    r.SetSharedMaterials(std::move(list));
}

// A 5 × 7 board: 35 slots, 12 ropes with 24 pins, a bolt, highlight and outline, a camera, a light.
void BuildHeavyBoard() {
    Piece("Board/6x8", {"Board"}, {0, 0, 0});
    for (int z = -3; z <= 3; ++z)
        for (int x = -2; x <= 2; ++x)
            Piece("Slot", {"Slot", "SlotHole"}, {x, 0, z});
    for (int i = 0; i < kRopes; ++i) {
        // The two pins stand at x = -2 and x = 2 on the rope's own z, which is where RopePath
        // starts and ends.
        Piece("Pin/Classic", {"Pin/Red", "PinTrim"}, {-2, 0, -3 + 0.5f * i});
        Piece("Pin/Hex", {"Pin/Red", "PinTrim"}, {2, 0, -3 + 0.5f * i});
        // Each rope gets a mesh of its own, as its path differs, while the twelve share one
        // material.
        engine::art::MeshBuilder builder;
        engine::art::AddTube(builder, RopePath(i), 0.07f, 12, 0.44f);
        auto& rope = engine::GameObject::Create("Rope").AddComponent<engine::MeshRenderer>();
        rope.mesh = builder.Build();
        rope.SetSharedMaterial(ArtLibrary::GetMaterial("Rope/Striped/Red"));
    }
    Piece("Bolt", {"Bolt"}, {0.5f, 0, 0.5f});
    Piece("SlotHighlight", {"SlotHighlight"}, {0, 0, 2});
    Piece("SlotOutline", {"SlotOutline"}, {1, 0, 2});
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 11.8f, -5.3f});
    // From (0, 11.8, -5.3) this direction meets the board's plane at (0, 0, 0.2), close to its
    // centre. The look-at function needs a unit vector, hence the normalize.
    camera.transform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0, -11.8f, 5.5f)), {0, 1, 0}));
    engine::GameObject::Create("Light").AddComponent<engine::Light>().transform().SetEulerAngles(
        {55, 160, 0});
}

// Only BuildPlan is timed: the engine never ticks, so the board stands still and each iteration
// plans the same scene.
void RenderPlanHeavyBoard(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    BuildHeavyBoard();
    auto& renderer = engine.System<engine::RenderSystem>();
    size_t draws = 0;
    for (auto _ : state) {
        engine::FramePlan plan = renderer.BuildPlan();
        // Counts the first pass alone, opaque and transparent together; the counter reports the
        // last iteration's figure.
        draws = plan.passes.front().opaque.size() + plan.passes.front().transparent.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(RenderPlanHeavyBoard);

// Times one rope's tube, with the same arguments as the board's. The path is made once beforehand,
// so its cost stays out of the figure, while a new builder per iteration keeps the builder's own
// set-up in it.
void RopeTubeRebuild(benchmark::State& state) {
    const std::vector<glm::vec3> path = RopePath(0);
    for (auto _ : state) {
        engine::art::MeshBuilder builder;
        engine::art::AddTube(builder, path, 0.07f, 12, 0.44f);
        benchmark::DoNotOptimize(builder.Build());
    }
}
BENCHMARK(RopeTubeRebuild);

}  // namespace

BENCHMARK_MAIN();
