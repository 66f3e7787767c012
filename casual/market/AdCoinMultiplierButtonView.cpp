/*
 * Drives the market item from one timed-reward controller, made on the first showing and then
 * kept. UpdateData picks the label and image from the reward's availability and, during a
 * cool-down, starts a routine that rewrites the label each frame and calls UpdateData again at the
 * end. The claim event leads to the same method, so a claim made in the pop-up brings the
 * countdown up here.
 */
#include "casual/market/AdCoinMultiplierButtonView.h"

#include "casual/market/MarketEvents.h"
#include "engine/core/ComponentRegistry.h"
#include "kit/events/Handler.h"
#include "kit/format/Countdown.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"

namespace Vesk::Casual::Market {

namespace EM = VeskKit::Events::EventManager;
using VeskKit::Events::Bind;
using VeskKit::UIView::SetShown;
using VeskKit::UIView::SetText;

void AdCoinMultiplierButtonView::OnEnable() {
    BaseMarketItemView::OnEnable();
    EM::OnAdCoinMultRewardClaimed += Bind<&AdCoinMultiplierButtonView::UpdateData>(this);
}

void AdCoinMultiplierButtonView::OnDisable() {
    BaseMarketItemView::OnDisable();
    EM::OnAdCoinMultRewardClaimed -= Bind<&AdCoinMultiplierButtonView::UpdateData>(this);
}

void AdCoinMultiplierButtonView::PreInitialize() {
    if (_timeBasedCoins)
        return;
    // The base call must come first: it fills ProductData, which the controller is given here.
    BaseMarketItemView::PreInitialize();
    _timeBasedCoins = std::make_shared<TimeBasedCoinsController>(
        TimeBasedCoinsController::Kind::AdCoinsMultiplier, ProductData);
}

void AdCoinMultiplierButtonView::UpdateData() {
    // A claim event can arrive once the item is enabled, before PreInitialize has made the
    // controller.
    if (!_timeBasedCoins)
        return;
    ShowCoins();
    SetText(PriceText, "FULL");
    const bool available = _timeBasedCoins->AdCoinMultIsAvailable();
    SetShown(ImageWhenAvailable, available);
    SetShown(ImageWhenUnavailable, !available);
    // The previous countdown ends first, so that repeated refreshes leave a single routine writing
    // PriceText.
    StopRoutine(countdown_);
    if (!available)
        countdown_ = StartRoutine(Countdown());
}

engine::Routine AdCoinMultiplierButtonView::Countdown() {
    while (_timeBasedCoins->AdCoinMultRemainingTime() > 0.0f) {
        SetText(PriceText,
                VeskKit::Format::HoursMinutesText(_timeBasedCoins->AdCoinMultRemainingTime()));
        co_await engine::NextFrame{};
    }
    UpdateData();
}

// The pointer is converted to the interface type because the pop-up's any_cast matches only the
// exact type stored.
void AdCoinMultiplierButtonView::BuyItem() {
    if (!_timeBasedCoins)
        return;
    // The pop-up shares this item's timed reward, so both read the same claim time.
    EM::DoFireShowViewEvent({VeskKit::UIView::Views::AdCoinsMultiplier,
                             std::shared_ptr<ITimeBasedCoins>(_timeBasedCoins)});
}

namespace {

const engine::ComponentRegistration<AdCoinMultiplierButtonView> registration(
    "AdCoinMultiplierButtonView",
    [](AdCoinMultiplierButtonView& item, const engine::FieldReader& fields) {
        ReadMarketItemFields(item, fields);
        fields.Link("iconImage", item.iconImage);
        fields.Link("ImageWhenAvailable", item.ImageWhenAvailable);
        fields.Link("ImageWhenUnavailable", item.ImageWhenUnavailable);
    });

}  // namespace

}  // namespace Vesk::Casual::Market
