#include "monetization/startup/MonetizationServices.h"

#include <filesystem>

#include "casual/market/MarketAdServices.h"
#include "engine/platform/Preferences.h"
#include "kit/uiview/HomeServices.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AnalyticsClient.h"
#include "monetization/analytics/GAManager.h"
#include "monetization/analytics/RevenueEventsManager.h"
#include "monetization/remoteconfig/RemoteConfig.h"
#include "monetization/services/BackgroundWork.h"
#include "monetization/services/ServiceSettings.h"
#include "monetization/startup/CrashReporter.h"

namespace {

// Long enough for a loopback server under a sanitizer; a request still running after it is
// left to its own time-out.
constexpr std::chrono::milliseconds kUnattendedSettle{2000};
// What crash reports name this build by.
constexpr const char* kBuild = "Knotfall 0.1 (" __DATE__ ")";

}  // namespace

void InstallMonetizationServices(engine::Engine& engine, MonetizationStart start) {
    const bool unattended = start.unattended;
    Services& services = engine.System<Services>();
    // The preferences live in the data directory; in-memory preferences mean there is none.
    const auto& preferencesFile = engine::Preferences::Current().File();
    if (!preferencesFile.empty())
        services.dataDirectory = preferencesFile.parent_path();
    if (start.freshData && !services.dataDirectory.empty()) {
        std::error_code ignored;
        for (const char* kept : {"analytics", "crashes", "meminfo"})
            std::filesystem::remove_all(services.dataDirectory / kept, ignored);
    }
    services.Load();
    // Made before the analytics clients, so that it outlives them and joins their writers last.
    BackgroundWork& work = engine.System<BackgroundWork>();
    if (unattended) {
        work.SetSettleTime(kUnattendedSettle);
        // Tests need no network: a script that wants a probe serves one itself (`probe serve`).
        services.settings.connectivityProbeAddress.clear();
    } else {
        services.settings.viewer = AdViewer::Player;
        services.settings.testAdSeconds = services.settings.playerTestAdSeconds;
    }

    AnalyticsClients& analytics = engine.System<AnalyticsClients>();
    GAManager::Initialize();
    RevenueEventsManager::Initialize();
    analytics.StartByteBrew();
    if (!services.dataDirectory.empty()) {
        CrashReporter::ReportPending(services.dataDirectory);
        CrashReporter::Install(services.dataDirectory, kBuild);
    }

    auto& home = engine.System<VeskKit::UIView::HomeServices>();
    home.showBanner = [] {
        AdsManager::Instance().StartShowingBanner();
    };
    home.requireInternetAvailability = [] {
        return RemoteConfig::requireInternetAvailability;
    };
    using Vesk::Casual::Market::MarketAdServices;
    engine.System<MarketAdServices>().showRewardedAd = [](const std::string& placement,
                                                          MarketAdServices::Done done) {
        AdsManager::Instance().ShowRewardedAd(placement, std::move(done));
    };
}
