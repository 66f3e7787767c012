// Views and the UI and render components they are made of: any text is refused as JSON naming
// the file, or built with every component's reader (labels, images, layouts, buttons, scroll
// views, cameras, renderers) and laid out through two headless frames, then destroyed. Nested
// templates load from the game's assets, so a fuzzed view can hold the game's own pieces.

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
        std::string_view(reinterpret_cast<const char*>(data), size), "views/Fuzz.json");
    if (!json || !json->is_object())
        return 0;
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    const engine::Template source("views/Fuzz",
                                  std::shared_ptr<const nlohmann::json>(std::move(json)));
    engine::Instantiate(source);
    for (int frame = 0; frame < 2; ++frame) {
        clock.Advance(1.0 / 60.0);
        engine.Tick();
    }
    return 0;
}
