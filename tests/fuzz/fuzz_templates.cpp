// Templates (levels, views, pieces, scenes): any text is refused as JSON with an error naming the
// file, or built into objects (the parts that are malformed reported and skipped) that live
// through two frames, their colliders and ropes simulated, and are destroyed. Nested templates load from the game's assets, so a fuzzed
// template can include real pieces, or itself.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpFuzzEnvironment();
    auto json = engine::Resources::ParseJson(
        std::string_view(reinterpret_cast<const char*>(data), size), "levels/Fuzz.json");
    if (!json || !json->is_object())
        return 0;
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    const engine::Template source("levels/Fuzz",
                                  std::shared_ptr<const nlohmann::json>(std::move(json)));
    engine::Instantiate(source);
    for (int frame = 0; frame < 2; ++frame) {
        clock.Advance(1.0 / 60.0);
        engine.Tick();
    }
    return 0;
}
