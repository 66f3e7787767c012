#include "kit/configurations/Configs.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace VeskKit::Configurations {
namespace {

template <class Config>
void LoadField(std::unique_ptr<Config>& field, const char* name) {
    if (field)
        return;
    const std::string resource = std::string("Assets/") + name;
    const nlohmann::json* json = engine::Resources::LoadJson(resource);
    if (!json)
        return;
    const std::string file = resource + ".json";
    if (!json->is_object()) {
        engine::Log::Error(file + ": expected a JSON object");
        return;
    }
    field = Config::Read(engine::FieldReader(*json, file, "", nullptr));
}

}  // namespace

void Configs::Load() {
    LoadField(GameConfigs, "GameConfigs");
    LoadField(ViewConfigs, "ViewConfigs");
    LoadField(knotfallConfig, "knotfallConfig");
    LoadField(collectionConfig, "collectionConfig");
}

}  // namespace VeskKit::Configurations
