/*
 * Fetches a document of values over HTTP or from a file and answers lookups from it. FetchAsync
 * runs Download as background work and races it against a timer; both end in Finish, where the
 * first to arrive wins. Values move in stages: Finish stores them in fetched_, ActivateAsync
 * copies them to active_, and GetValue reads active_ before defaults_. A fetched value therefore
 * stays invisible until it is activated.
 */
#include "monetization/remoteconfig/RemoteConfigClient.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/WallClock.h"
#include "engine/tween/Tweens.h"
#include "kit/utils/Utility.h"
#include "monetization/services/BackgroundWork.h"
#include "monetization/services/HttpAddress.h"
#include "monetization/services/ServiceSettings.h"

namespace {

// Runs `call` on a later frame, as the service's answers come.
void Later(std::function<void()> call) {
    engine::Tweens::DelayedCall(0.0f, std::move(call)).SetUpdate(engine::UpdateType::Real);
}

// Where a fetch goes and whom it trusts, read on the main thread for the worker.
struct FetchTarget {
    std::string address;
    std::filesystem::path assets;
    std::string caFile;
    bool allowHttp = false;
    uint64_t timeoutMs = 0;
};

RemoteDocument Download(const FetchTarget& target) {
    const std::string& address = target.address;
    RemoteDocument failed;
    if (const auto http = ParseHttpAddress(address)) {
        // Checked before the client exists, so a refused address causes no traffic.
        if (!http->secure && !target.allowHttp) {
            failed.error = address + ": plain http:// is refused (remoteConfigAllowHttp is off)";
            return failed;
        }
        httplib::Client client(http->origin);
        if (http->secure) {
            // The server must prove it is the one named: its certificate chains to the CA file
            // (or the system's trusted certificates) and names the host.
            client.enable_server_certificate_verification(true);
            if (!target.caFile.empty())
                client.set_ca_cert_path(target.caFile);
        }
        const auto timeout = std::chrono::milliseconds(target.timeoutMs);
        client.set_connection_timeout(timeout);
        client.set_read_timeout(timeout);
        client.set_write_timeout(timeout);
        const auto response = client.Get(http->path);
        if (!response) {
            failed.error = address + ": " + httplib::to_string(response.error());
            if (response.error() == httplib::Error::SSLServerVerification) {
                const long result = client.get_openssl_verify_result();
                // A chain that verifies but fails still names another host.
                failed.error += std::string(" (") +
                                (result == X509_V_OK ? "the certificate does not name the host"
                                                     : X509_verify_cert_error_string(result)) +
                                ")";
            }
            return failed;
        }
        // Tested before the general status check, which would otherwise report a 429 as a plain
        // HTTP error and lose the waiting time.
        if (response->status == 429) {
            failed.throttled = true;
            // atof turns "120" into 120 seconds. A missing header or one in the date form gives 0.
            failed.retryAfterSeconds = std::atof(response->get_header_value("Retry-After").c_str());
            failed.error = address + ": throttled";
            return failed;
        }
        // Only 200 is taken as a document; a 204, a 304 or a redirect counts as a failure as well.
        if (response->status != 200) {
            failed.error = address + ": HTTP " + std::to_string(response->status);
            return failed;
        }
        return ParseRemoteDocument(response->body, address);
    }
    // Reached when the address did not parse as HTTP. Anything with a scheme is stopped here, or
    // it would be opened as a file path below.
    if (address.find("://") != std::string::npos) {
        failed.error = address + ": only https:// (or http://) addresses and file paths are served";
        return failed;
    }
    std::filesystem::path path(address);
    if (path.is_relative())
        path = target.assets / path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failed.error = path.string() + ": cannot be read";
        return failed;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseRemoteDocument(text.str(), path.string());
}

}  // namespace

// Shared by the timer's closure and the answer's closure, and kept alive by their shared pointers
// until both are done with it.
struct RemoteConfigClient::Fetch {
    std::function<void(FetchTask)> done;
    engine::Tween timeout;
    bool answered = false;
};

void RemoteConfigClient::SetDefaultsAsync(std::map<std::string, ConfigDefault> defaults,
                                          std::function<void()> done) {
    defaults_ = std::move(defaults);
    Later(std::move(done));
}

void RemoteConfigClient::SetConfigSettingsAsync(ConfigSettings settings,
                                                std::function<void()> done) {
    settings_ = settings;
    Later(std::move(done));
}

// The cache age is not consulted, so each call starts a fetch of its own.
void RemoteConfigClient::FetchAsync(double, std::function<void(FetchTask)> done) {
    auto fetch = std::make_shared<Fetch>();
    fetch->done = std::move(done);
    const uint64_t timeoutMs = settings_.FetchTimeoutInMilliseconds;
    // Started before the work is queued, so time spent waiting for a worker counts as well. A
    // setting of 2500 ms becomes a delay of 2.5 s.
    fetch->timeout =
        engine::Tweens::DelayedCall(static_cast<float>(timeoutMs) / 1000.0f, [this, fetch, timeoutMs] {
            RemoteDocument late;
            late.error = "no answer within " + std::to_string(timeoutMs) + " ms";
            Finish(*fetch, std::move(late));
        }).SetUpdate(engine::UpdateType::Real);
    const ServiceSettings& settings = Services::Current().settings;
    FetchTarget target{settings.remoteConfigAddress, engine::Resources::Root(),
                       settings.remoteConfigCaFile, settings.remoteConfigAllowHttp, timeoutMs};
    if (!VeskKit::Utils::Utility::IsInternetAvailable()) {
        // Even this immediate failure is put off, so the caller's callback does not run inside
        // FetchAsync.
        Later([this, fetch] {
            RemoteDocument offline;
            offline.error = "the device is offline";
            Finish(*fetch, std::move(offline));
        });
        return;
    }
    // The work itself only downloads, using its own copy of the target. The client's state is
    // touched in the closure it returns, which is mutable so that the document can be moved on to
    // Finish.
    engine::Engine::Current().System<BackgroundWork>().Run(
        [this, fetch, target = std::move(target)] {
            RemoteDocument document = Download(target);
            return [this, fetch, document = std::move(document)]() mutable {
                Finish(*fetch, std::move(document));
            };
        });
}

void RemoteConfigClient::Finish(Fetch& fetch, RemoteDocument document) {
    // The second of timer and answer stops here, so the callback runs once and a late document
    // changes nothing.
    if (fetch.answered)
        return;
    fetch.answered = true;
    fetch.timeout.Kill();
    // Logged whether or not the document as a whole was accepted.
    for (const std::string& rejected : document.rejected) engine::Log::Error(rejected);
    FetchTask task;
    if (document.ok) {
        info_.LastFetchStatus = FetchStatus::Success;
        info_.FetchTime = engine::WallClock::Now();
        info_.failureMessage.clear();
        // Replaces the earlier set instead of merging: a key missing from the new document falls
        // back to its default after activation.
        fetched_ = std::move(document.values);
        task.IsCompleted = true;
    } else {
        // A failure leaves fetched_ untouched, so values of an earlier fetch can still be
        // activated.
        info_.LastFetchStatus = FetchStatus::Failure;
        info_.LastFetchFailureReason =
            document.throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
        // For a 429 with "Retry-After: 120" this lies two minutes ahead.
        info_.ThrottledEndTime = engine::WallClock::Now().AddSeconds(document.retryAfterSeconds);
        info_.failureMessage = document.error;
        task.IsFaulted = true;
    }
    // Comes last, so the callback already sees the updated info and fetched values.
    if (fetch.done)
        fetch.done(task);
}

void RemoteConfigClient::ActivateAsync(std::function<void()> done) {
    // A copy, so activating again without a new fetch gives the same values. They are readable at
    // once, before the callback comes.
    active_ = fetched_;
    Later(std::move(done));
}

// Defaults are turned into text first, so both sources are read through the same ConfigValue
// conversions. A key in neither map gives a default-made ConfigValue.
ConfigValue RemoteConfigClient::GetValue(const std::string& key) const {
    if (const auto it = active_.find(key); it != active_.end())
        return ConfigValue(it->second);
    if (const auto it = defaults_.find(key); it != defaults_.end())
        return ConfigValue(ConfigDefaultText(it->second));
    return ConfigValue();
}

Firebase::Firebase() : remoteConfig_(std::make_unique<RemoteConfigClient>()) {}

void Firebase::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Read at the time of the call; an address changed before the answer arrives does not alter
    // it.
    const bool configured = !Services::Current().settings.remoteConfigAddress.empty();
    Later([configured, done = std::move(done)] {
        done(configured ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
    });
}
