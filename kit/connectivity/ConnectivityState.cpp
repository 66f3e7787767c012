// The scenario state's `connectivityDialog`: whether the no-network dialog covers the screen.

#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "engine/core/FindObjects.h"
#include "kit/connectivity/ConnectivityDialogView.h"

namespace {

// The constant exists for the side effect of its initialiser, which adds the section during static
// initialisation; the bool only gives the lambda something to initialise.
const bool connectivityState = [] {
    engine::StateDump::AddSection("connectivity", [](nlohmann::json& state) {
        bool shown = false;
        using VeskKit::Connectivity::ConnectivityDialogView;
        for (ConnectivityDialogView* dialog : engine::FindObjectsOfType<ConnectivityDialogView>()) {
            const auto* refs = dialog->m_Refs.Get();
            const engine::GameObject* layer = refs ? refs->m_UIObject.Get() : nullptr;
            // One showing dialog is enough, and no dialog at all gives false. activeInHierarchy
            // also rules out a layer that is active itself but sits under an inactive parent.
            shown = shown || (layer && layer->activeInHierarchy());
        }
        state["connectivityDialog"] = shown;
    });
    return true;
}();

}  // namespace
