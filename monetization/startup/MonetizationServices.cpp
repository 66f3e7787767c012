#include "monetization/startup/MonetizationServices.h"

#include "engine/platform/Preferences.h"
#include "kit/uiview/HomeServices.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AnalyticsClient.h"
#include "monetization/analytics/RevenueEventsManager.h"
#include "monetization/remoteconfig/RemoteConfig.h"
#include "monetization/services/BackgroundWork.h"
#include "monetization/services/ServiceSettings.h"

namespace {

// Long enough for a loopback server under a sanitizer; a request still running after it is
// left to its own time-out.
constexpr std::chrono::milliseconds kUnattendedSettle{2000};

}  // namespace

void InstallMonetizationServices(engine::Engine& engine, bool unattended) {
    Services& services = engine.System<Services>();
    // The preferences live in the data directory; in-memory preferences mean there is none.
    const auto& preferencesFile = engine::Preferences::Current().File();
    if (!preferencesFile.empty())
        services.dataDirectory = preferencesFile.parent_path();
    services.Load();
    if (unattended) {
        engine.System<BackgroundWork>().SetSettleTime(kUnattendedSettle);
    } else {
        services.settings.viewer = AdViewer::Player;
        services.settings.testAdSeconds = services.settings.playerTestAdSeconds;
    }

    AnalyticsClients& analytics = engine.System<AnalyticsClients>();
    RevenueEventsManager::Initialize();
    analytics.StartByteBrew();

    auto& home = engine.System<VeskKit::UIView::HomeServices>();
    home.showBanner = [] {
        AdsManager::Instance().StartShowingBanner();
    };
    home.requireInternetAvailability = [] {
        return RemoteConfig::requireInternetAvailability;
    };
}
