// The scenario state's analytics: `analytics`, the GameAnalytics design events reported so far,
// oldest first; `analyticsFiles`, for each service the latest events as its file holds them.

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "monetization/analytics/AnalyticsClient.h"
#include "monetization/analytics/AnalyticsFiles.h"
#include "monetization/analytics/AnalyticsManager.h"

namespace {

constexpr size_t kEventsShown = 60;

// The file's last lines, each parsed; a line that is not JSON shows as its text.
nlohmann::json FileEvents(AnalyticsClient& client) {
    if (client.File().empty()) {
        nlohmann::json events = nlohmann::json::array();
        for (const auto& event : client.Recent()) events.push_back(nlohmann::json::parse(event.dump()));
        return events;
    }
    std::ifstream in(client.File());
    return JournalEvents(in, kEventsShown);
}

// `analytics has EVENT`: the design event was reported and is still in the window, wherever it
// stands (banner reports may follow a level's report in the same frame). `analytics count EVENT
// N`: it was reported N times (0: never) within the window.
const engine::ScenarioCommandRegistration analyticsCommand(
    {"analytics", "analytics has EVENT | analytics count EVENT N",
     [](engine::ScenarioContext&,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         const std::vector<std::string> reported = AnalyticsManager::Journal();
         const auto count = args.size() >= 2 ? std::count(reported.begin(), reported.end(), args[1]) : 0;
         const std::string latest = reported.empty() ? std::string("none") : reported.back();
         if (args.size() == 2 && args[0] == "has")
             return count > 0 ? std::nullopt
                              : std::optional<std::string>("no design event " + args[1] +
                                                           " was reported; the latest: " + latest);
         const auto expected = args.size() == 3 ? engine::ParseArgument<int>(args[2]) : std::nullopt;
         if (args[0] != "count" || !expected)
             return "expected: analytics has EVENT | analytics count EVENT N";
         if (count == *expected)
             return std::nullopt;
         return "design event " + args[1] + " was reported " + std::to_string(count) +
                " times, expected " + args[2] + "; the latest: " + latest;
     }});

const bool analyticsState = [] {
    engine::StateDump::AddSection("analytics", [](nlohmann::json& state) {
        state["analytics"] = AnalyticsManager::Journal();
        nlohmann::json files = nlohmann::json::object();
        if (AnalyticsClients* clients = AnalyticsClients::Current()) {
            clients->WriteAll();
            for (AnalyticsClient* client : clients->All()) files[client->Service()] = FileEvents(*client);
        }
        state["analyticsFiles"] = files;
    });
    return true;
}();

}  // namespace
