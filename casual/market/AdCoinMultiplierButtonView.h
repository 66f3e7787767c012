#pragma once
// The ad coin multiplier's market item: "FULL" and its available look while the reward can be
// claimed, otherwise the time left as hours and minutes; pressing it opens the multiplier pop-up
// with this item's timed reward. It refreshes when the pop-up announces a claim.

#include <memory>

#include "casual/market/BaseInAppItemView.h"
#include "casual/market/TimeBasedCoinsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Vesk::Casual::Market {

class AdCoinMultiplierButtonView final : public BaseMarketItemView {
public:
    engine::Handle<engine::GameObject> iconImage;
    engine::Handle<engine::GameObject> ImageWhenAvailable;
    engine::Handle<engine::GameObject> ImageWhenUnavailable;

    void OnEnable() override;
    void OnDisable() override;
    void PreInitialize() override;
    void UpdateData() override;
    void BuyItem() override;

private:
    engine::Routine Countdown();

    std::shared_ptr<TimeBasedCoinsController> _timeBasedCoins;
    engine::RoutineHandle countdown_;
};

}  // namespace Vesk::Casual::Market
