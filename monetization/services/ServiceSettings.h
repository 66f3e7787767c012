#pragma once
// The settings of the platform service clients: where remote configuration comes from, where
// analytics batches go, the ad networks' SDK key, ad unit ids and test device id, and how the
// stand-in ad networks behave (fill, failures, latency, how long a test ad runs).
//
// Read from "services/services.json" in the assets, then from "services.json" in the data
// directory when one is there (an install's own ids and addresses win over the shipped ones).
// Identifiers and addresses are secrets of the build: they are never logged in full (Masked) and
// never written to the analytics files.

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "monetization/ads/AdFormat.h"

// How a stand-in network answers the loads of one format.
struct AdFormatSimulation {
    double fill = 1.0;            // share of successful requests that get an ad
    double failure = 0.0;         // share of requests that fail with an error
    double displayFailure = 0.0;  // share of shows that fail to display
    float latencyMin = 0.5f;      // seconds a load takes, drawn uniformly
    float latencyMax = 1.0f;
    int64_t valueMicros = 0;  // what an impression pays, in micro-units of the currency
};

// How nobody-at-the-screen runs (scenarios, tests) end a full-screen test ad.
enum class AdViewer {
    Player,  // a person: the ad waits for its close button
    Watch,   // watched to the end, then closed at once
    Close,   // closed as soon as it may be, before any reward
};

struct AdNetworkSettings {
    std::string sdkKey;
    std::string testDeviceId;
    std::array<std::string, 5> adUnitIds;  // by AdFormat
    std::string currency = "USD";          // the currency its paid events are in
    std::array<AdFormatSimulation, 5> formats;

    const std::string& AdUnit(AdFormat format) const {
        return adUnitIds[static_cast<size_t>(format)];
    }
    AdFormatSimulation& Simulation(AdFormat format) {
        return formats[static_cast<size_t>(format)];
    }
};

struct ServiceSettings {
    // A JSON document of remote values: an https:// address, or a file path (relative paths are
    // in the assets folder). Empty: remote configuration is not set up (its dependency check
    // fails).
    std::string remoteConfigAddress;
    // The certificates (PEM) an https:// server of remote configuration must chain to; empty: the
    // system's trusted certificates. The server's certificate is always verified.
    std::string remoteConfigCaFile;
    // Plain http:// addresses are refused unless this says otherwise (a local test server).
    bool remoteConfigAllowHttp = false;
    // http://host:port/path that receives analytics batches; empty: the files only.
    std::string collectorAddress;
    // http(s)://host:port/path the connectivity probe asks every second; the no-network dialog
    // shows while its requests fail. Empty: no probe (the device's reachability alone decides).
    // Runs nobody watches (scripts, tests) never ask the shipped public address.
    std::string connectivityProbeAddress;
    AdNetworkSettings max;
    AdNetworkSettings admob;
    // A development build: MAX opens its mediation debugger once its SDK has started.
    bool developmentBuild = false;
    // Which network stands in the MAX slot: "max" (the MAX stand-in) or "editor".
    std::string maxSlot = "max";
    // Seconds a test ad runs before it can be closed (and, rewarded, before it pays), and who
    // ends it. Out of the box nobody is at the screen (tests, scripts): short ads that close
    // themselves. A run with a player takes the player's length and waits for the close button.
    float testAdSeconds = 0.3f;
    AdViewer viewer = AdViewer::Watch;
    float playerTestAdSeconds = 5.0f;
    // The memory report the ad network choice reads (RamInfo.h).
    std::filesystem::path memoryReport = "/proc/meminfo";
    float maxSdkInitSeconds = 0.3f;    // how long each SDK's initialisation takes
    float admobSdkInitSeconds = 0.3f;
};

// "ca-a…(38 characters)": enough to tell two ids apart in a log, too little to reuse one.
std::string Masked(std::string_view secret);

// The current engine's service settings and data directory.
class Services final : public engine::EngineSystem {
public:
    ServiceSettings settings;
    // Where the analytics files, the outbox and crash reports go; empty: memory only (tests).
    std::filesystem::path dataDirectory;
    // The run was started for the developer's ad test screen (--start ads-test).
    bool adTestScreen = false;

    // The settings of the assets, then of `dataDirectory`; a malformed file is reported with its
    // path and what was wrong, and its values are not taken.
    void Load();

    static Services& Current() { return engine::Engine::Current().System<Services>(); }
};

// Reads `json` (an object of settings) over `settings`; false with `error` naming the field.
bool ReadServiceSettings(std::string_view json, ServiceSettings& settings, std::string& error);
