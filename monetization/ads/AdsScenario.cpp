// The scenario language's advertising parts: `ads rewarded earn|close|none` sets how simulated
// rewarded ads end, and the state's "ads" section shows what was asked for.

#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/EditorAdNetwork.h"

namespace {

const engine::ScenarioCommandRegistration adsCommand(
    {"ads", "ads rewarded earn|close|none",
     [](engine::ScenarioContext&,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 2 || args[0] != "rewarded")
             return "expected: ads rewarded earn|close|none";
         AdSimulation next;
         if (args[1] == "close") {
             next.earn = false;
         } else if (args[1] == "none") {
             next.fill = false;
         } else if (args[1] != "earn") {
             return "expected earn, close or none, not '" + args[1] + "'";
         }
         AdsManager::Instance().Network().Simulate(next);
         return std::nullopt;
     }});

const bool adsState = [] {
    engine::StateDump::AddSection("ads", [](nlohmann::json& state) {
        AdsManager& ads = AdsManager::Instance();
        const EditorAdNetwork* network = ads.FindNetwork();
        state["ads"] = {{"interstitials", ads.Requests()},
                        {"rewarded", ads.RewardedRequests()},
                        {"rewardedLoaded", network && network->m_AdAvailable},
                        {"showing", network && network->IsShowing()},
                        {"banner", network && network->IsBannerShown()}};
    });
    return true;
}();

}  // namespace
