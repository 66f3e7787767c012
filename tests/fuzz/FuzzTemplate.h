#pragma once
// One fuzz input as a template named `name`: refused as JSON with an error naming the file, or
// built into objects (the malformed parts reported and skipped) that live through two frames
// and are destroyed with the engine. Nested templates load from the game's assets.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "tests/fuzz/FuzzEnvironment.h"

inline void BuildForTwoFrames(const uint8_t* data, size_t size, const std::string& name) {
    SetUpFuzzEnvironment();
    auto json = engine::Resources::ParseJson(
        std::string_view(reinterpret_cast<const char*>(data), size), name + ".json");
    if (!json || !json->is_object())
        return;
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    const engine::Template source(name, std::shared_ptr<const nlohmann::json>(std::move(json)));
    engine::Instantiate(source);
    for (int frame = 0; frame < 2; ++frame) {
        clock.Advance(1.0 / 60.0);
        engine.Tick();
    }
}
