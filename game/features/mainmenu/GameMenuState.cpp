// The scenario state's `menuPage`: the game menu's selected page while the menu is shown (0 the
// market, 2 the play page), null otherwise.

#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "engine/core/FindObjects.h"
#include "game/features/mainmenu/GameMenuView.h"

namespace {

const bool menuState = [] {
    engine::StateDump::AddSection("menu", [](nlohmann::json& state) {
        state["menuPage"] = nullptr;
        for (GameMenuView* menu : engine::FindObjectsOfType<GameMenuView>()) {
            if (menu->gameObject().activeInHierarchy())
                state["menuPage"] = menu->selectedPage();
        }
    });
    return true;
}();

}  // namespace
