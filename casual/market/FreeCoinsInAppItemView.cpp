/*
 * Shows and pays the free coins through a controller made on the first showing. UpdateData turns
 * its availability into the button, dot, notification event and label, and starts a countdown
 * routine while the reward is not ready; the routine calls UpdateData again when the time runs
 * out. BuyItem reloads the claim time and checks once more before paying.
 */
#include "casual/market/FreeCoinsInAppItemView.h"

#include "casual/market/MarketEvents.h"
#include "engine/core/ComponentRegistry.h"
#include "kit/format/Countdown.h"
#include "kit/uiview/ViewControls.h"

namespace Vesk::Casual::Market {

namespace EM = VeskKit::Events::EventManager;
using VeskKit::UIView::SetInteractable;
using VeskKit::UIView::SetShown;
using VeskKit::UIView::SetText;

void FreeCoinsInAppItemView::PreInitialize() {
    // Later showings keep the controller and only reload its claim time.
    if (_timeBasedCoins) {
        _timeBasedCoins->ReloadFreeCoinsClaimTime();
        return;
    }
    BaseMarketItemView::PreInitialize();
    _timeBasedCoins = std::make_unique<TimeBasedCoinsController>(
        TimeBasedCoinsController::Kind::FreeCoins, ProductData);
}

void FreeCoinsInAppItemView::UpdateData() {
    if (!_timeBasedCoins)
        return;
    ShowCoins();
    SetText(PriceText, "Free");
    const bool available = _timeBasedCoins->IsAvailable();
    SetInteractable(BuyButton, available);
    EM::DoFireUpdateFreeCoinNotif(available);
    SetShown(NotifDot, available);
    // The old countdown ends before a new one may start, so that a single routine writes
    // PriceText.
    StopRoutine(countdown_);
    if (!available)
        countdown_ = StartRoutine(Countdown());
}

engine::Routine FreeCoinsInAppItemView::Countdown() {
    while (_timeBasedCoins->RemainingTime() > 0.0f) {
        SetText(PriceText,
                VeskKit::Format::HoursMinutesSecondsText(_timeBasedCoins->RemainingTime()));
        co_await engine::NextFrame{};
    }
    UpdateData();
}

void FreeCoinsInAppItemView::BuyItem() {
    if (!_timeBasedCoins)
        return;
    _timeBasedCoins->ReloadFreeCoinsClaimTime();
    // The reload may show that the reward is not ready after all; then nothing is paid and the
    // item is redrawn.
    if (!_timeBasedCoins->IsAvailable()) {
        UpdateData();
        return;
    }
    SetShown(NotifDot, false);
    EM::DoFireUpdateFreeCoinNotif(false);
    _timeBasedCoins->FreeCoinsClaimReward();
    UpdateData();
}

namespace {

const engine::ComponentRegistration<FreeCoinsInAppItemView> registration(
    "FreeCoinsInAppItemView", [](FreeCoinsInAppItemView& item, const engine::FieldReader& fields) {
        ReadMarketItemFields(item, fields);
        fields.Link("NotifDot", item.NotifDot);
    });

}  // namespace

}  // namespace Vesk::Casual::Market
