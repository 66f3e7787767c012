// The scenario commands and state of the platform services: moving the wall clock (lives and
// free-coins timers), switching the network off and on, and sending the application to the
// background and back.

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/platform/Network.h"
#include "engine/platform/WallClock.h"

namespace engine {
namespace {

// "+3600", "-60", "1.5": a finite number of seconds with an optional sign.
std::optional<double> ParseSeconds(std::string text) {
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    return ParseArgument<double>(text);
}

const ScenarioCommandRegistration clock(
    {"clock", "clock +SECONDS",
     [](ScenarioContext&, const std::vector<std::string>& args) -> std::optional<std::string> {
         const auto seconds = args.size() == 1 ? ParseSeconds(args[0]) : std::nullopt;
         if (!seconds)
             return "expected a number of seconds to move the wall clock by, e.g. +3600";
         if (!WallClock::Now().TryAddSeconds(*seconds))
             return "that would move the wall clock outside the years 1 to 9999";
         WallClock::Advance(*seconds);
         return std::nullopt;
     }});

const ScenarioCommandRegistration net(
    {"net", "net online|offline",
     [](ScenarioContext&, const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 1 || (args[0] != "online" && args[0] != "offline")) {
             return "expected online or offline";
         }
         Network::SetOverride(args[0] == "online");
         return std::nullopt;
     }});

// What a phone does when the player switches to another app and back; the window does the same
// when it loses and regains focus.
const ScenarioCommandRegistration app(
    {"app", "app background|foreground",
     [](ScenarioContext&, const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 1 || (args[0] != "background" && args[0] != "foreground"))
             return "expected background or foreground";
         Engine::Current().SetApplicationPaused(args[0] == "background");
         return std::nullopt;
     }});

const bool platformState = [] {
    StateDump::AddSection("platform", [](nlohmann::json& state) {
        state["clockOffset"] = WallClock::OffsetSeconds();
        state["online"] = Network::Reachability() != NetworkReachability::NotReachable;
        state["background"] = Engine::Current().applicationPaused();
    });
    return true;
}();

}  // namespace
}  // namespace engine
