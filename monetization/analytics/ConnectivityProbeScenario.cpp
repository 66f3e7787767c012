// The scenario language's connectivity probe parts (see the README): a probe target the script
// serves itself on the loopback address, answering with a status of its choice or taken down,
// and the state's "probe" section.

#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "kit/utils/Utility.h"
#include "monetization/services/LoopbackServer.h"
#include "monetization/services/ServiceSettings.h"

namespace {

using Args = std::vector<std::string>;
using Result = std::optional<std::string>;

// An engine system, so the command and the state section reach the same instance through the
// engine. Requests are handled on the HTTP server's own threads while commands set the status and
// the state dump reads the count, which is why both numbers are atomic.
class ScenarioProbeServer final : public engine::EngineSystem {
public:
    ScenarioProbeServer() {
        loopback_.server().Get("/generate_204",
                               [this](const httplib::Request&, httplib::Response& response) {
                                   ++requests_;
                                   response.status = status_;
                               });
    }
    ~ScenarioProbeServer() override { loopback_.Stop(); }

    // Starts (or restarts) answering with `status`; returns the address.
    std::string Serve(int status) {
        // Restarting leaves requests_ alone, so the count runs on over several serve commands.
        loopback_.Stop();
        // Stored before Start, so even the first answer after a restart carries the new code.
        status_ = status;
        return "http://127.0.0.1:" + std::to_string(loopback_.Start()) + "/generate_204";
    }
    void Stop() { loopback_.Stop(); }
    int Requests() const { return requests_; }

private:
    std::atomic<int> status_{204};
    std::atomic<int> requests_{0};
    LoopbackServer loopback_;  // last: goes first, while the handler's state is still there
};

ScenarioProbeServer& Server() {
    return engine::Engine::Current().System<ScenarioProbeServer>();
}

constexpr const char* kUsage = "probe serve [status CODE] | probe stop";

const engine::ScenarioCommandRegistration probeCommand(
    {"probe", kUsage, [](engine::ScenarioContext&, const Args& args) -> Result {
         if (args.size() == 1 && args[0] == "stop") {
             Server().Stop();
             return std::nullopt;
         }
         // Exactly two forms pass: "serve" alone and "serve status 503". Two words such as "serve
         // 503" are refused.
         if (args.empty() || args[0] != "serve" || (args.size() != 1 && args.size() != 3) ||
             (args.size() == 3 && args[1] != "status"))
             return std::string("expected: ") + kUsage;
         int status = 204;
         if (args.size() == 3) {
             const auto code = engine::ParseArgument<int>(args[2]);
             if (!code || *code < 100 || *code > 599)
                 return "expected an HTTP status, not '" + args[2] + "'";
             status = *code;
         }
         // Redirects the connectivity checker to this server from its next request on. "probe
         // stop" leaves the address as it is, so later probes still go there and fail to connect.
         Services::Current().settings.connectivityProbeAddress = Server().Serve(status);
         return std::nullopt;
     }});

// The constant exists only for its initialiser, which registers the section during static
// initialisation. FindSystem may give null, and the count then reads 0.
const bool probeState = [] {
    engine::StateDump::AddSection("probe", [](nlohmann::json& state) {
        const auto* server = engine::Engine::Current().FindSystem<ScenarioProbeServer>();
        state["probe"] = {{"connected", VeskKit::Utils::Utility::IsInternetConnected},
                          {"requests", server ? server->Requests() : 0}};
    });
    return true;
}();

}  // namespace
