// The event journal in the scenario driver's state: "events", the last notifications fired,
// oldest first.

#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "kit/events/EventJournal.h"

namespace {
const bool eventsState = [] {
    engine::StateDump::AddSection("events", [](nlohmann::json& state) {
        state["events"] = VeskKit::Events::EventJournal::Recent();
    });
    return true;
}();
}  // namespace
