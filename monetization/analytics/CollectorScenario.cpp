// The scenario language's analytics collector (see the README): `collector serve` starts a
// collector on the loopback address and points the analytics batches at it (again on the same
// port after a stop), `collector stop` takes it down; the state's "collector" section counts what
// was made, what waits in the outbox, and what the collector received.

#include <httplib.h>
#include <unistd.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "monetization/analytics/AnalyticsClient.h"
#include "monetization/analytics/AnalyticsCollector.h"
#include "monetization/services/LoopbackServer.h"
#include "monetization/services/ServiceSettings.h"

namespace {

class ScenarioCollector final : public engine::EngineSystem {
public:
    ScenarioCollector() {
        loopback_.server().Post("/batches", [this](const httplib::Request& request,
                                                   httplib::Response& response) {
            const auto batch = nlohmann::json::parse(request.body, nullptr, false);
            std::lock_guard lock(mutex_);
            ++posts_;
            if (batch.is_discarded() || !batch.contains("batch")) {
                response.status = 400;
                return;
            }
            const std::string id = batch["batch"].get<std::string>();
            received_.insert(id);
            // Batch ids begin with their run's start time and process id.
            if (id.find("-" + std::to_string(::getpid()) + "-") == std::string::npos)
                earlier_.insert(id);
            response.status = 204;
        });
    }

    std::optional<std::string> Serve() {
        const int bound = loopback_.Start(port_);
        if (bound < 0)
            return "cannot listen on 127.0.0.1:" + std::to_string(port_);
        port_ = bound;
        Services::Current().settings.collectorAddress =
            "http://127.0.0.1:" + std::to_string(port_) + "/batches";
        return std::nullopt;
    }
    void Stop() { loopback_.Stop(); }

    nlohmann::json State() {
        std::lock_guard lock(mutex_);
        return {{"posts", posts_},
                {"received", received_.size()},
                {"receivedFromEarlierRuns", earlier_.size()}};
    }

private:
    std::mutex mutex_;
    int posts_ = 0;
    std::set<std::string> received_;
    std::set<std::string> earlier_;
    int port_ = 0;
    LoopbackServer loopback_;  // last: goes first, while the handler's state is still there
};

ScenarioCollector& Collector() {
    return engine::Engine::Current().System<ScenarioCollector>();
}

const engine::ScenarioCommandRegistration collectorCommand(
    {"collector", "collector serve|stop",
     [](engine::ScenarioContext&,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() == 1 && args[0] == "serve")
             return Collector().Serve();
         if (args.size() == 1 && args[0] == "stop") {
             Collector().Stop();
             return std::nullopt;
         }
         return "expected: collector serve|stop";
     }});

const bool collectorState = [] {
    engine::StateDump::AddSection("collector", [](nlohmann::json& state) {
        nlohmann::json section = engine::Engine::Current().FindSystem<ScenarioCollector>()
                                     ? Collector().State()
                                     : nlohmann::json::object();
        AnalyticsClients* clients = AnalyticsClients::Current();
        const AnalyticsCollector* sender = clients ? clients->Collector() : nullptr;
        section["made"] = sender ? sender->BatchesMade() : 0;
        section["waiting"] = sender ? sender->Waiting() : 0;
        state["collector"] = section;
    });
    return true;
}();

}  // namespace
