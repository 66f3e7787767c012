// The scenario state's "levelStrip": the nodes of the shown level progress strip, bottom first,
// each with its number and state, for checking the strip without reading its pictures.

#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "engine/core/FindObjects.h"
#include "game/features/levelselection/LevelItem.h"
#include "game/features/levelselection/LevelSelector.h"

namespace {

const char* StateName(LevelSelectionState state) {
    switch (state) {
        case LevelSelectionState::Locked:
            return "Locked";
        case LevelSelectionState::Completed:
            return "Completed";
        case LevelSelectionState::Current:
            return "Current";
    }
    return "";
}

const bool levelStripState = [] {
    engine::StateDump::AddSection("levelStrip", [](nlohmann::json& state) {
        nlohmann::json nodes = nlohmann::json::array();
        if (const LevelSelector* strip = engine::FindObjectOfType<LevelSelector>()) {
            for (const auto& handle : strip->levelItems) {
                const LevelItem* item = handle.Get();
                if (!item || !item->gameObject().activeInHierarchy())
                    continue;
                const engine::ui::Label* number = item->txtLevelNo.Get();
                nodes.push_back({{"level", number ? number->text : ""},
                                 {"state", StateName(item->currentState)}});
            }
        }
        state["levelStrip"] = nodes;
    });
    return true;
}();

}  // namespace
