// The scenario state's `analytics`: the design events reported so far, oldest first.

#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "monetization/analytics/AnalyticsManager.h"

namespace {

const bool analyticsState = [] {
    engine::StateDump::AddSection("analytics", [](nlohmann::json& state) {
        state["analytics"] = AnalyticsManager::Journal();
    });
    return true;
}();

}  // namespace
