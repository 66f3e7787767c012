#pragma once
// The free-coins item: its coins once per reward interval, "Free" and a lit dot while they can be
// claimed, otherwise the time left as hours:minutes:seconds, counted down every frame.

#include <memory>

#include "casual/market/BaseInAppItemView.h"
#include "casual/market/TimeBasedCoinsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Vesk::Casual::Market {

class FreeCoinsInAppItemView final : public BaseMarketItemView {
public:
    engine::Handle<engine::GameObject> NotifDot;

    void PreInitialize() override;
    void UpdateData() override;
    void BuyItem() override;

private:
    engine::Routine Countdown();

    std::unique_ptr<TimeBasedCoinsController> _timeBasedCoins;
    engine::RoutineHandle countdown_;
};

}  // namespace Vesk::Casual::Market
