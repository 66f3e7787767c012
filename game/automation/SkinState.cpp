// The skins of the scenario dump: the current choice of each kind as the store holds it, which
// skins are unlocked, and the backdrop behind the play board.

#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/features/collection/SkinCatalogue.h"
#include "kit/configurations/Configs.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"

namespace {

using json = nlohmann::json;
using VeskKit::Configurations::Constants;
using VeskKit::Database::DatabaseManager;

json Choice(std::string_view group, std::string_view index) {
    return {{"group", DatabaseManager::GetInt(group, 0)}, {"index", DatabaseManager::GetInt(index, 0)}};
}

// The unlocked skins of a list as their indices.
template <class List>
json Unlocked(const List& list) {
    json out = json::array();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].isUnlocked)
            out.push_back(i);
    }
    return out;
}

const bool skinState = [] {
    engine::StateDump::AddSection("skins", [](json& state) {
        json skins;
        skins["rope"] = Choice(Constants::ROPE_SKIN_TYPE, Constants::ROPE_MAT_ID);
        skins["pin"] = Choice(Constants::PIN_SKIN_TYPE, Constants::PIN_INDEX);
        skins["back"] = Choice(Constants::BACK_SKIN_TYPE, Constants::BACK_MAT_ID);
        if (const auto* config = VeskKit::Configurations::Configs::collectionConfig.get()) {
            skins["unlocked"] = {
                {"ropes",
                 {Unlocked(config->ropeData.ropeDataRegular), Unlocked(config->ropeData.ropeDataRewarded)}},
                {"pins", {Unlocked(config->pinData.pinRegular), Unlocked(config->pinData.pinRewarded)}},
                {"backs", Unlocked(config->backs)}};
        }
        const engine::Camera* camera = engine::Camera::main();
        skins["background"] = camera && camera->backgroundTexture
                                  ? json(camera->backgroundTexture->name())
                                  : json();
        state["skins"] = skins;
    });
    return true;
}();

}  // namespace
