/*
 * Fills the static config fields from their assets; a field that is still null is tried again on
 * each Load. ConfigAssetJson returns a resource's JSON only when its top level is an object, and
 * null otherwise.
 */
#include "kit/configurations/Configs.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "kit/configurations/ConfigAsset.h"

namespace VeskKit::Configurations {
namespace {

template <class Config>
void LoadField(std::unique_ptr<Config>& field, const char* name) {
    if (!field)
        field = LoadConfigAsset<Config>(std::string("Assets/") + name);
}

}  // namespace

const nlohmann::json* ConfigAssetJson(std::string_view name, std::string& file) {
    const nlohmann::json* json = engine::Resources::LoadJson(name);
    if (!json)
        return nullptr;
    // Set before the type check so that the error can name the file; when nothing loads, the
    // caller's string stays as it was.
    file = std::string(name) + ".json";
    if (!json->is_object()) {
        engine::Log::Error(file + ": expected a JSON object");
        return nullptr;
    }
    return json;
}

void Configs::Load() {
    LoadField(GameConfigs, "GameConfigs");
    LoadField(ViewConfigs, "ViewConfigs");
    LoadField(knotfallConfig, "knotfallConfig");
    LoadField(collectionConfig, "collectionConfig");
}

}  // namespace VeskKit::Configurations
