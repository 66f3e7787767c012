// The scenario language's remote configuration parts (see the README): where remote values come
// from (an address, a file, or a loopback server the script itself starts and shapes), waiting
// for a fetch to end, and the state's "remoteConfig" section.

#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/platform/Preferences.h"
#include "monetization/remoteconfig/RemoteConfig.h"
#include "monetization/remoteconfig/RemoteConfigClient.h"
#include "monetization/remoteconfig/RemoteConfigKeys.h"
#include "monetization/services/LoopbackServer.h"
#include "monetization/services/TestCertificate.h"
#include "monetization/services/ServiceSettings.h"
#include "monetization/startup/LoadingStage.h"

namespace {

using Args = std::vector<std::string>;
using Result = std::optional<std::string>;

// A remote configuration server on the loopback address, for the script that starts it: it
// serves the document the script built, or answers with a status, or never answers. It speaks
// HTTPS with a certificate made for the run (TestCertificate.h), which the client is told to
// trust through the settings' CA file; or plain HTTP, which the settings are told to allow; or
// HTTPS the client has no reason to trust.
class ScenarioConfigServer final : public engine::EngineSystem {
public:
    // Document and Raw differ only in the body Serve picks, and both are answered with 200. Status
    // sends its own code, and Silent keeps a request waiting until Stop.
    enum class Mode { Document, Status, Silent, Raw };
    // Https and Untrusted start the very same TLS server. Only Trust tells them apart, by leaving
    // the CA file setting empty for Untrusted.
    enum class Transport { Https, Plain, Untrusted };

    // Releases a handler still held by Silent mode before the mutex and condition it waits on are
    // destroyed.
    ~ScenarioConfigServer() override { Stop(); }

    // Filled by "remote value" and kept across restarts. Serve takes a text copy of it, so a value
    // set while the server runs is first seen after the next "remote serve".
    nlohmann::json document = nlohmann::json::object();
    std::string raw;

    // Starts (or restarts) serving; returns the address.
    std::string Serve(Transport transport, Mode mode, int status) {
        // The old run has to end before stopping_ goes back to false below, or a silent handler
        // waking late would find false and go on waiting.
        Stop();
        {
            std::lock_guard lock(mutex_);
            mode_ = mode;
            status_ = status;
            // The handler reads this copy and not document or raw, which is why those two need no
            // lock.
            body_ = mode == Mode::Raw ? raw : document.dump();
            stopping_ = false;
        }
        if (transport == Transport::Plain) {
            loopback_ = std::make_unique<LoopbackServer>();
        } else {
            // Made once and reused, so later HTTPS starts present the same certificate.
            if (!identity_)
                identity_ = std::make_unique<TestCertificate>();
            loopback_ = std::make_unique<LoopbackServer>(*identity_);
        }
        loopback_->server().Get("/config", [this](const httplib::Request&,
                                                  httplib::Response& response) {
            Answer(response);
        });
        const int port = loopback_->Start();
        // A negative port means that listening failed. The empty address passes that on to the
        // caller, which words the error.
        if (port < 0)
            return {};
        return std::string(transport == Transport::Plain ? "http" : "https") +
               "://127.0.0.1:" + std::to_string(port) + "/config";
    }
    void Stop() {
        {
            // Set under the lock so that a handler between testing stopping_ and falling asleep
            // cannot miss the notification.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_all();
        // Comes after the wake-up, since a server that waits for its running handlers could not
        // finish while one is held. The pointer is null before the first Serve.
        if (loopback_)
            loopback_->Stop();
    }
    int Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The certificate of the HTTPS server, PEM: what a client trusting it reads.
    const std::string& CertificatePem() const { return identity_->CertificatePem(); }

private:
    void Answer(httplib::Response& response) {
        // The silent wait must let go of the mutex while it sleeps, which a lock_guard cannot do;
        // otherwise Stop could not set stopping_ and Requests would block.
        std::unique_lock lock(mutex_);
        // Counted before the mode is looked at, so a request held by Silent shows up too. A
        // restart does not reset the count.
        ++requests_;
        if (mode_ == Mode::Silent) {
            // Holds the request open until the server goes: the client must give up first.
            stopped_.wait(lock, [this] { return stopping_; });
            return;
        }
        // "remote serve status 503" answers 503 and still sends the document as the body.
        response.status = mode_ == Mode::Status ? status_ : 200;
        response.set_content(body_, "application/json");
    }

    std::mutex mutex_;
    std::condition_variable stopped_;
    Mode mode_ = Mode::Document;
    int status_ = 200;
    std::string body_;
    bool stopping_ = false;
    int requests_ = 0;
    // Null until the first start over HTTPS, so CertificatePem may be called only after one.
    // Declared before loopback_ so that it outlives the server built from it.
    std::unique_ptr<TestCertificate> identity_;
    // Last: goes first, while the handler's state is still there.
    std::unique_ptr<LoopbackServer> loopback_;
};

ScenarioConfigServer& Server() {
    return engine::Engine::Current().System<ScenarioConfigServer>();
}

constexpr const char* kUsage =
    "remote address ADDRESS | remote value KEY VALUE | "
    "remote serve [plain|untrusted] [status CODE|silent|raw TEXT] | remote stop | "
    "remote fetched [SECONDS]";

// Points the client at the server, trusting it as the transport says.
Result Trust(ScenarioConfigServer::Transport transport, const std::string& address) {
    using Transport = ScenarioConfigServer::Transport;
    // All three settings are written whatever the transport, so an HTTPS start after a plain one
    // forbids HTTP again and drops the earlier CA file.
    ServiceSettings& settings = Services::Current().settings;
    settings.remoteConfigAddress = address;
    settings.remoteConfigAllowHttp = transport == Transport::Plain;
    settings.remoteConfigCaFile.clear();
    if (transport != Transport::Https)
        return std::nullopt;
    const auto& directory = Services::Current().dataDirectory;
    const auto file = (directory.empty() ? std::filesystem::temp_directory_path() : directory) /
                      "remote-config-ca.pem";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Server().CertificatePem();
    if (!out)
        return "cannot write " + file.string();
    settings.remoteConfigCaFile = file.string();
    return std::nullopt;
}

// Takes its words by value because it strips them as it reads. "serve plain status 503" loses
// "serve", then "plain", which leaves "status 503" for the mode. With no words left it serves the
// document over HTTPS.
Result Serve(Args args) {
    using Mode = ScenarioConfigServer::Mode;
    using Transport = ScenarioConfigServer::Transport;
    args.erase(args.begin());
    Transport transport = Transport::Https;
    if (!args.empty() && (args[0] == "plain" || args[0] == "untrusted")) {
        transport = args[0] == "plain" ? Transport::Plain : Transport::Untrusted;
        args.erase(args.begin());
    }
    Mode mode = Mode::Document;
    int status = 200;
    // The word count is part of each test, so "status" with no code or "silent" with an extra word
    // ends in the usage error.
    if (args.size() == 2 && args[0] == "status") {
        const auto code = engine::ParseArgument<int>(args[1]);
        if (!code || *code < 100 || *code > 599)
            return "expected an HTTP status, not '" + args[1] + "'";
        mode = Mode::Status;
        status = *code;
    } else if (args.size() == 1 && args[0] == "silent") {
        mode = Mode::Silent;
    } else if (args.size() == 2 && args[0] == "raw") {
        mode = Mode::Raw;
        // Stored before the server starts, because starting copies it into the body.
        Server().raw = args[1];
    } else if (!args.empty()) {
        return "expected: remote serve [plain|untrusted] [status CODE|silent|raw TEXT]";
    }
    std::string address;
    try {
        address = Server().Serve(transport, mode, status);
    } catch (const std::runtime_error& e) {
        return std::string(e.what());
    }
    if (address.empty())
        return std::string("cannot listen on the loopback address");
    // Must follow a successful start: the certificate that Trust writes to the file exists only
    // once Serve has made it.
    return Trust(transport, address);
}

// Runs frames until a fetch has ended, at most SECONDS (10); at once if one has.
Result Fetched(engine::ScenarioContext& context, const Args& args) {
    // The first word is "fetched" itself, so two words mean that a limit was given. Text that is
    // not a number leaves the limit empty and ends in the usage error.
    const auto limit = args.size() == 2 ? engine::ParseArgument<double>(args[1]) : 10.0;
    if (!limit || args.size() > 2)
        return "expected: remote fetched [SECONDS]";
    const ConfigInfo& info = Firebase::Current().DefaultInstance().Info();
    // Time is counted in frames of 1/60 s and not by a clock, so the default 10 s is about 600
    // frames. Frames have to run here because the service's answers arrive on the main thread.
    for (double waited = 0.0; waited < *limit; waited += 1.0 / 60.0) {
        if (info.LastFetchStatus != FetchStatus::Pending)
            return std::nullopt;
        context.RunFrames(1);
    }
    return "no fetch ended within " + std::to_string(*limit) + " seconds";
}

// Registered during static initialisation. The handler returns nothing on success and an error
// text otherwise; a known word with the wrong number of arguments falls through to the usage text.
const engine::ScenarioCommandRegistration remoteCommand(
    {"remote", kUsage, [](engine::ScenarioContext& context, const Args& args) -> Result {
         if (args.empty())
             return std::string("expected: ") + kUsage;
         // Changes the address alone; the HTTP permission and the CA file stay as the last "remote
         // serve" left them.
         if (args[0] == "address" && args.size() == 2) {
             Services::Current().settings.remoteConfigAddress = args[1];
             return std::nullopt;
         }
         if (args[0] == "value" && args.size() == 3) {
             // With exceptions off, text that is not JSON comes back discarded and is kept as a
             // string: 30 becomes a number, true a boolean and group_b the string "group_b".
             const auto value = nlohmann::json::parse(args[2], nullptr, false);
             Server().document[args[1]] = value.is_discarded() ? nlohmann::json(args[2]) : value;
             return std::nullopt;
         }
         if (args[0] == "serve")
             return Serve(args);
         if (args[0] == "stop" && args.size() == 1) {
             Server().Stop();
             return std::nullopt;
         }
         if (args[0] == "fetched")
             return Fetched(context, args);
         return std::string("expected: ") + kUsage;
     }});

nlohmann::json LocalCopies() {
    engine::Preferences& preferences = engine::Preferences::Current();
    nlohmann::json local = nlohmann::json::object();
    for (const RemoteConfigKey& key : RemoteConfigKeys()) {
        const std::string_view name(key.localKey);
        // Absent keys are left out, so the dump shows the difference between a stored 0 and
        // nothing stored.
        if (!preferences.HasKey(name))
            continue;
        if (key.kind == RemoteConfigKey::Kind::Integer)
            local[key.localKey] = preferences.GetInt(name, 0);
        else
            local[key.localKey] = preferences.GetString(name, "");
    }
    return local;
}

// The constant exists for its initialiser, which adds the section as the program starts; the
// function inside runs later, when a state is dumped.
const bool remoteState = [] {
    engine::StateDump::AddSection("remoteConfig", [](nlohmann::json& state) {
        const ConfigInfo& info = Firebase::Current().DefaultInstance().Info();
        // The holder's current values stand beside the stored copies under "local", so a script
        // can tell the two apart. The request count is 0 when no server system is found.
        nlohmann::json section = {
            {"interstitialAdDelay", RemoteConfig::interstitialAdDelay},
            {"interstitialQuickAdDelay", RemoteConfig::interstitialQuickAdDelay},
            {"ad_start_level", RemoteConfig::ad_start_level},
            {"multiplier_start_level", RemoteConfig::multiplier_start_level},
            {"boss_level_offer_start", RemoteConfig::boss_level_offer_start},
            {"ab_test_group", RemoteConfig::ab_test_group},
            {"enableappopen", RemoteConfig::enableappopen},
            {"requireInternetAvailability", RemoteConfig::requireInternetAvailability},
            {"admob_only_memory", RemoteConfig::admob_only_memory},
            {"local", LocalCopies()},
            {"lastFetchStatus", FetchStatusName(info.LastFetchStatus)},
            {"serverRequests",
             engine::Engine::Current().FindSystem<ScenarioConfigServer>()
                 ? Server().Requests()
                 : 0}};
        // The entry is missing from the section when no LoadingStage object is found.
        if (const LoadingStage* stage = engine::FindObjectOfType<LoadingStage>())
            section["dependencyStatus"] = DependencyStatusName(stage->dependencyStatus);
        state["remoteConfig"] = section;
    });
    return true;
}();

}  // namespace
