// The engine loop's own overhead: frames over many updating components, and template
// instantiation (the first half of a level load).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace {

// Does a small but real piece of work per frame: a virtual call, a read of the local rotation and
// a write back, adding 1 to the y angle.
class Spinner : public engine::Component {
public:
    void Update() override {
        transform().SetLocalEulerAngles(transform().LocalEulerAngles() + glm::vec3(0, 1, 0));
    }
};

// The name must match the "type" written into the board template below, since that string is how
// the template asks for this component.
const engine::ComponentRegistration<Spinner> registration("BenchSpinner");

void FrameWithUpdatingComponents(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject::Create("spinner").AddComponent<Spinner>();
    }
    for (auto _ : state) {
        // A virtual clock moves only when told to, so each tick sees the same 1/60 s step however
        // fast the loop runs.
        clock.Advance(1.0 / 60.0);
        engine.Tick();
    }
    // Counts component updates rather than frames, so the rates for 100 and 1000 spinners can be
    // compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithUpdatingComponents)->Arg(100)->Arg(1000);

// A board-sized tree: 40 objects, each with a component, three levels deep.
std::filesystem::path WriteBoardTemplate() {
    const auto dir = std::filesystem::temp_directory_path() / "knotfall-bench";
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / "Board.json");
    out << R"({"name":"Board","children":[)";
    // Eight groups of four items make 32 items, and only the items carry the component.
    for (int group = 0; group < 8; ++group) {
        out << (group ? "," : "") << R"({"name":"Group )" << group << R"(","children":[)";
        for (int item = 0; item < 4; ++item) {
            out << (item ? "," : "") << R"({"name":"Item )" << item
                << R"(","transform":{"position":[1,0,2],"rotation":[0,45,0]},)"
                << R"("components":[{"type":"BenchSpinner"}]})";
        }
        out << "]}";
    }
    out << "]}";
    // The stream closes on return, so the file is complete before anything loads it.
    return dir;
}

// The template is loaded once, outside the loop; the timing covers building the tree and tearing
// it down.
void InstantiateBoardTemplate(benchmark::State& state) {
    engine::Resources::SetRoot(WriteBoardTemplate());
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    const engine::Template* board = engine::Resources::LoadTemplate("Board");
    for (auto _ : state) {
        engine::GameObject& root = engine::Instantiate(*board);
        engine::Destroy(&root);
        // No Tick runs in this loop, so the destroyed tree is flushed by hand before the next one
        // is made.
        engine.FlushDestroyed();
    }
}
BENCHMARK(InstantiateBoardTemplate);

}  // namespace

BENCHMARK_MAIN();
