#pragma once
// What the menu scene's root starts that belongs to the layers above the kit: the bottom banner and
// the remote switch that asks for the connectivity watch. The kit owns this seam so that it never
// names the ads manager or the remote configuration; the monetization layer fills it at start-up
// (the app's bootstrap). With nothing filled in, no banner starts and the switch reads its shipped
// default, on, so the watch still starts as it does before any remote value has arrived.

#include <functional>

#include "engine/core/Engine.h"

namespace VeskKit::UIView {

class HomeServices final : public engine::EngineSystem {
public:
    std::function<void()> showBanner;
    std::function<bool()> requireInternetAvailability;

    void ShowBanner() const {
        if (showBanner)
            showBanner();
    }
    bool RequireInternetAvailability() const {
        return requireInternetAvailability ? requireInternetAvailability() : true;
    }
};

}  // namespace VeskKit::UIView
