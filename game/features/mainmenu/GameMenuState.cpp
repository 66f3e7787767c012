// The scenario state's `menuPage`: the game menu's selected page while the menu is shown (0 the
// market, 2 the play page), null otherwise; and `menuPages`: whether each of its pages is made yet.

#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "engine/core/FindObjects.h"
#include "game/features/mainmenu/GameMenuView.h"

namespace {

const bool menuState = [] {
    engine::StateDump::AddSection("menu", [](nlohmann::json& state) {
        state["menuPage"] = nullptr;
        state["menuPages"] = nullptr;
        for (GameMenuView* menu : engine::FindObjectsOfType<GameMenuView>()) {
            if (!menu->gameObject().activeInHierarchy())
                continue;
            state["menuPage"] = menu->selectedPage();
            nlohmann::json& pages = state["menuPages"] = nlohmann::json::array();
            for (const auto& page : menu->_views) pages.push_back(page.Get() != nullptr);
        }
    });
    return true;
}();

}  // namespace
