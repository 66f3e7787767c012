// Configuration assets and the sounds table: any text is refused as JSON with an error naming
// the file, or read by each reader, whose bad values are reported and left at their defaults.
// Clips the sounds table names load from the game's assets.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "casual/sounds/SoundsData.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Resources.h"
#include "kit/configurations/CollectionConfig.h"
#include "kit/configurations/GameConfig.h"
#include "kit/configurations/KnotfallConfig.h"
#include "kit/configurations/ViewConfig.h"
#include "tests/fuzz/FuzzEnvironment.h"

using namespace VeskKit::Configurations;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpFuzzEnvironment();
    const auto json = engine::Resources::ParseJson(
        std::string_view(reinterpret_cast<const char*>(data), size), "Assets/Fuzz.json");
    if (!json)
        return 0;
    const engine::FieldReader fields(*json, "Assets/Fuzz", "", nullptr);
    GameConfig::Read(fields);
    ViewConfig::Read(fields);
    KnotfallConfig::Read(fields);
    CollectionConfig::Read(fields);
    SoundsData::Read(fields);
    return 0;
}
