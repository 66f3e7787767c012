#include "monetization/startup/MonetizationServices.h"

#include "casual/market/MarketAdServices.h"
#include "kit/uiview/HomeServices.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/remoteconfig/RemoteConfig.h"

void InstallMonetizationServices(engine::Engine& engine) {
    auto& home = engine.System<VeskKit::UIView::HomeServices>();
    home.showBanner = [] {
        AdsManager::Instance().ShowBanner();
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
