/*
 * Keeps the shared flag Utility::IsInternetConnected current. Awake probes at once and Start
 * launches a routine that repeats it. Probe settles pinned and unreachable states itself and hands
 * a real request to BackgroundWork, whose returned closure writes the flag and clears requestOut_
 * for the next request.
 */
#include "monetization/analytics/InternetConnectivityChecker.h"

#include <httplib.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/platform/Network.h"
#include "kit/utils/Utility.h"
#include "monetization/services/BackgroundWork.h"
#include "monetization/services/HttpAddress.h"
#include "monetization/services/ServiceSettings.h"

using VeskKit::Utils::Utility;

bool ProbeAnswers(const std::string& address, int timeoutMs) {
    const std::optional<HttpAddress> http = ParseHttpAddress(address);
    if (!http)
        return false;
    httplib::Client client(http->origin);
    const auto timeout = std::chrono::milliseconds(timeoutMs);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    const httplib::Result response = client.Get(http->path);
    // A missing response is false in the first test. Of the statuses, 204 and 302 pass while 404
    // and 500 do not.
    return response && response->status < 400;
}

void InternetConnectivityChecker::Awake() {
    Probe();
}

void InternetConnectivityChecker::Start() {
    StartRoutine(ProbeEverySecond());
}

engine::Routine InternetConnectivityChecker::ProbeEverySecond() {
    for (;;) {
        // Waits before asking, since Awake has already made the first probe.
        co_await engine::WaitForSecondsRealtime{kProbeInterval};
        Probe();
    }
}

void InternetConnectivityChecker::Probe() {
    if (requestOut_)
        return;
    if (const std::optional<bool> pinned = engine::Network::Override()) {
        Utility::IsInternetConnected = *pinned;
        return;
    }
    if (!Utility::IsInternetAvailable()) {
        Utility::IsInternetConnected = false;
        return;
    }
    const std::string address = Services::Current().settings.connectivityProbeAddress;
    if (address.empty())
        return;
    requestOut_ = true;
    // The component may be gone when the answer arrives. The flag is written regardless, but
    // requestOut_ only if the handle still finds its object.
    const engine::Handle<InternetConnectivityChecker> self(this);
    engine::Engine::Current().System<BackgroundWork>().Run([self, address] {
        const bool connected = ProbeAnswers(address, kRequestTimeoutMs);
        return [self, connected] {
            Utility::IsInternetConnected = connected;
            if (InternetConnectivityChecker* checker = self.Get())
                checker->requestOut_ = false;
        };
    });
}

namespace {

const engine::ComponentRegistration<InternetConnectivityChecker> registration(
    "InternetConnectivityChecker");

}  // namespace
