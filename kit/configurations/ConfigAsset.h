#pragma once
// Reading one configuration asset: the JSON object stored as resource `name` ("Assets/...")
// read by `Config::Read` from a field reader that names the file and the path in its errors.
// Null when the resource is missing (reported by the resources) or is not a JSON object.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"

namespace VeskKit::Configurations {

// The asset's JSON object, with the file name for messages; null (reported) when missing or not
// an object.
const nlohmann::json* ConfigAssetJson(std::string_view name, std::string& file);

template <class Config>
std::unique_ptr<Config> LoadConfigAsset(std::string_view name) {
    std::string file;
    const nlohmann::json* json = ConfigAssetJson(name, file);
    if (!json)
        return nullptr;
    return Config::Read(engine::FieldReader(*json, file, "", nullptr));
}

}  // namespace VeskKit::Configurations
