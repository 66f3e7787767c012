#pragma once
// The rewarded advertisements the market's items play, reached through a seam the market owns so
// that this layer never names the ads manager; the monetization layer fills it at start-up. With
// nothing filled in, no advertisement can be shown and every request answers false at once, so an
// item that pays for a watched advertisement pays nothing.

#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace Vesk::Casual::Market {

class MarketAdServices final : public engine::EngineSystem {
public:
    using Done = std::function<void(bool watched)>;
    std::function<void(const std::string& placement, Done done)> showRewardedAd;

    // `done` hears true only for an advertisement watched to the end.
    static void ShowRewardedAd(const std::string& placement, Done done) {
        auto* services = engine::Engine::Current().FindSystem<MarketAdServices>();
        if (services && services->showRewardedAd)
            services->showRewardedAd(placement, std::move(done));
        else if (done)
            done(false);
    }
};

}  // namespace Vesk::Casual::Market
