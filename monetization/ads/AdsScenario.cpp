// The scenario language's advertising parts (see the README): how the stand-in networks fill,
// fail and take their time per network and format, how nobody-at-the-screen ends test ads, the
// memory the network choice sees; and the state's "ads" section.

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "engine/core/FindObjects.h"
#include "monetization/ads/AdmobAdNetwork.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/MaxAdNetwork.h"
#include "monetization/ads/SdkDebugPanel.h"
#include "monetization/startup/AdTestScript.h"
#include "monetization/services/ServiceSettings.h"

namespace {

using Args = std::vector<std::string>;
using Result = std::optional<std::string>;

// The same text answers both an empty command and an unknown first word, so a new subcommand needs
// an entry here as well as a branch in the dispatch at the end.
constexpr const char* kUsage =
    "ads rewarded earn|close|none | ads fill|failure|display-failure NETWORK FORMAT SHARE | "
    "ads latency NETWORK FORMAT SECONDS [SECONDS] | ads viewer player|watch|close | "
    "ads seconds SECONDS | ads memory MB";

// Only the known names are lowered, not the argument, so the match is exact and lower case:
// "rewarded" is found, while "Rewarded" gives nullopt.
std::optional<AdFormat> ParseFormat(const std::string& name) {
    for (AdFormat format : kAdFormats) {
        std::string lower(AdFormatName(format));
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // trip through unsigned char.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == name)
            return format;
    }
    return std::nullopt;
}

// The simulations NETWORK FORMAT names ("all" for either word).
Result Simulations(const Args& args, std::vector<AdFormatSimulation*>& out) {
    // Reads args[1] and args[2] unchecked, so callers must verify the argument count first, as
    // SetShare and SetLatency do. The pointers handed out lead into the current settings: writing
    // through them changes the settings themselves, not a copy.
    ServiceSettings& settings = Services::Current().settings;
    std::vector<AdNetworkSettings*> networks;
    if (args[1] == "max" || args[1] == "all")
        networks.push_back(&settings.max);
    if (args[1] == "admob" || args[1] == "all")
        networks.push_back(&settings.admob);
    if (networks.empty())
        return "expected a network (max, admob or all), not '" + args[1] + "'";
    const auto format = ParseFormat(args[2]);
    // An unparsed format is an error unless the word was "all"; past this point an empty `format`
    // means every format.
    if (!format && args[2] != "all")
        return "expected a format (banner, mrec, interstitial, rewarded, appopen or all), not '" +
               args[2] + "'";
    // `out` is filled only after both words have been accepted, so a mistyped name changes
    // nothing. "max banner" yields one pointer, "all banner" two, one for each network.
    for (AdNetworkSettings* network : networks)
        for (AdFormat each : kAdFormats)
            if (!format || *format == each)
                out.push_back(&network->Simulation(each));
    return std::nullopt;
}

// The pointer to member picks the field to write, which lets one function serve fill, failure and
// display-failure. Both ends of the range are accepted, 0 and 1 included.
Result SetShare(const Args& args, double AdFormatSimulation::*share) {
    const auto value = args.size() == 4 ? engine::ParseArgument<double>(args[3]) : std::nullopt;
    if (!value || *value < 0.0 || *value > 1.0)
        return std::string("expected: ads ") + args[0] + " NETWORK FORMAT SHARE (0 to 1)";
    std::vector<AdFormatSimulation*> simulations;
    if (auto error = Simulations(args, simulations))
        return error;
    for (AdFormatSimulation* simulation : simulations) simulation->*share = *value;
    return std::nullopt;
}

Result SetLatency(const Args& args) {
    const auto low = args.size() >= 4 ? engine::ParseArgument<float>(args[3]) : std::nullopt;
    // With one number the upper bound copies the lower, so "ads latency max banner 2" gives a
    // fixed 2 s and "ads latency max banner 2 3" a range of 2 to 3 s. A sixth word would also land
    // in the copying branch, which is why the count is checked again below.
    const auto high = args.size() == 5 ? engine::ParseArgument<float>(args[4]) : low;
    if (!low || !high || *low < 0.0f || *high < *low || args.size() > 5)
        return "expected: ads latency NETWORK FORMAT SECONDS [SECONDS]";
    std::vector<AdFormatSimulation*> simulations;
    if (auto error = Simulations(args, simulations))
        return error;
    for (AdFormatSimulation* simulation : simulations) {
        simulation->latencyMin = *low;
        simulation->latencyMax = *high;
    }
    return std::nullopt;
}

Result Rewarded(const Args& args) {
    if (args.size() != 2)
        return "expected: ads rewarded earn|close|none";
    // "earn" sends the default AdSimulation untouched; the other two words each switch off one
    // field.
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
}

Result Viewer(const Args& args) {
    static const std::vector<std::pair<std::string, AdViewer>> viewers = {
        {"player", AdViewer::Player}, {"watch", AdViewer::Watch}, {"close", AdViewer::Close}};
    for (const auto& [name, viewer] : viewers) {
        // The count is tested inside the loop so that a missing or extra word ends in the same
        // usage error as an unknown name.
        if (args.size() == 2 && args[1] == name) {
            Services::Current().settings.viewer = viewer;
            return std::nullopt;
        }
    }
    return "expected: ads viewer player|watch|close";
}

Result Seconds(const Args& args) {
    const auto seconds = args.size() == 2 ? engine::ParseArgument<float>(args[1]) : std::nullopt;
    if (!seconds || *seconds < 0.0f)
        return "expected: ads seconds SECONDS";
    Services::Current().settings.testAdSeconds = *seconds;
    return std::nullopt;
}

// A memory report saying MB are available, in the data directory, for the next Initialize.
Result Memory(const Args& args) {
    const auto megabytes = args.size() == 2 ? engine::ParseArgument<int>(args[1]) : std::nullopt;
    if (!megabytes || *megabytes < 0)
        return "expected: ads memory MB";
    Services& services = Services::Current();
    if (services.dataDirectory.empty())
        return "no data directory to keep the memory report in";
    const auto path = services.dataDirectory / "meminfo";
    std::ofstream out(path);
    // The numbers are widened to 64 bits before multiplying, since a large MB count times 1024
    // would overflow an int. For "ads memory 2000" the report says 2000 * 1024 = 2048000 kB
    // available and (2000 + 1024) * 1024 = 3096576 kB in total, so the total stays above the
    // available figure.
    out << "MemTotal:       " << (static_cast<int64_t>(*megabytes) + 1024) * 1024 << " kB\n"
        << "MemAvailable:   " << static_cast<int64_t>(*megabytes) * 1024 << " kB\n";
    // A stream that failed to open stays failed through the writes, so this check covers the open
    // as well. Returning here leaves the settings pointing at whatever report they had before.
    if (!out)
        return "cannot write " + path.string();
    services.settings.memoryReport = path;
    return std::nullopt;
}

// A namespace-scope object whose constructor does the registering during static initialisation, so
// no other code has to call it. The handler's args start after the word "ads"; an empty Result
// means success and a string is the error text.
const engine::ScenarioCommandRegistration adsCommand(
    {"ads", kUsage, [](engine::ScenarioContext&, const Args& args) -> Result {
         if (args.empty())
             return std::string("expected: ") + kUsage;
         const std::string& what = args[0];
         if (what == "rewarded")
             return Rewarded(args);
         if (what == "fill" || what == "failure" || what == "display-failure") {
             if (args.size() != 4)
                 return "expected: ads " + what + " NETWORK FORMAT SHARE";
             // The word selects the field: "ads failure admob rewarded 0.5" writes 0.5 to the
             // failure share of AdMob's rewarded simulation.
             return SetShare(args, what == "fill"      ? &AdFormatSimulation::fill
                                   : what == "failure" ? &AdFormatSimulation::failure
                                                       : &AdFormatSimulation::displayFailure);
         }
         if (what == "latency")
             return args.size() >= 4 ? SetLatency(args)
                                     : Result("expected: ads latency NETWORK FORMAT SECONDS");
         if (what == "viewer")
             return Viewer(args);
         if (what == "seconds")
             return Seconds(args);
         if (what == "memory")
             return Memory(args);
         return std::string("expected: ") + kUsage;
     }});

// The SDK whose MREC is up ("AppLovin MAX", "AdMob"), or null.
nlohmann::json MrecShown(IAdNetwork* max, IAdNetwork* admob) {
    for (IAdNetwork* network : {max, admob}) {
        const SimulatedAdSdk* sdk = network ? network->StandInSdk() : nullptr;
        if (sdk && sdk->IsStripShown(AdFormat::MREC))
            return sdk->Vendor();
    }
    return nullptr;
}

nlohmann::json Debugger() {
    const SdkDebugPanel* panel = OpenSdkDebugPanel();
    if (!panel)
        return nullptr;
    // Rows are keyed by format name in a JSON object, which sorts its keys, so the dump does not
    // keep the panel's row order.
    nlohmann::json rows = nlohmann::json::object();
    for (const SdkDebugPanel::Row& row : panel->Rows())
        rows[std::string(AdFormatName(row.format))] = {
            {"adUnit", row.adUnit}, {"state", row.state}, {"loads", row.loads}};
    return {{"title", panel->Title()}, {"header", panel->Header()}, {"formats", rows}};
}

nlohmann::json AdTestScreen() {
    const AdTestScript* screen = engine::FindObjectOfType<AdTestScript>();
    // Both conditions count: a screen object found while the setting is off is still reported as
    // null.
    if (!screen || !Services::Current().adTestScreen)
        return nullptr;
    return {{"status", screen->Status()}};
}

// The counters have different names in the two classes, so the concrete type decides which pair is
// read. dynamic_cast of a null pointer gives null, so an empty slot falls through to null just as
// the editor network does.
nlohmann::json Retries(IAdNetwork* network) {
    if (auto* admob = dynamic_cast<AdmobAdNetwork*>(network))
        return {{"interstitial", admob->_retryInterstitialAttempt},
                {"rewarded", admob->_retryRewardedAttempt}};
    if (auto* max = dynamic_cast<MaxAdNetwork*>(network))
        return {{"interstitial", max->interAdRetryAttempt},
                {"rewarded", max->rewardedAdRetryAttempt}};
    return nullptr;
}

// The lambda is called on the spot and the bool exists only to make that happen during static
// initialisation. The inner lambda does the reading later, when the section is asked for, so it
// reports the values of that moment.
const bool adsState = [] {
    engine::StateDump::AddSection("ads", [](nlohmann::json& state) {
        AdsManager& ads = AdsManager::Instance();
        AdStandIns standIns = ads.Network();
        state["ads"] = {{"interstitials", ads.Requests()},
                        {"rewarded", ads.RewardedRequests()},
                        {"rewardedLoaded", ads.IsRewardedAdLoaded()},
                        {"interstitialLoaded", ads.IsInterstitialAdLoaded()},
                        {"showing", standIns.IsShowing()},
                        {"banner", standIns.IsBannerShown()},
                        {"mrec", MrecShown(ads.adNetwork.Get(), ads.admobAdNetwork.Get())},
                        {"debugger", Debugger()},
                        {"testScreen", AdTestScreen()},
                        {"canShowInterstitial", ads.canShowInterstitial},
                        {"maxAvailable", ads.isMaxAvailable},
                        {"maxInitialized", ads.isMaxInitialized},
                        {"retries",
                         {{"max", Retries(ads.adNetwork.Get())},
                          {"admob", Retries(ads.admobAdNetwork.Get())}}}};
    });
    return true;
}();

}  // namespace
