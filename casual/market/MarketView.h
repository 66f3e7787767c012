#pragma once
// The market: the coin balance and the coin items (free coins, a watched advertisement's coins,
// the ad coin multiplier), with more offers behind a button. The balance counts a reward up as it
// arrives but never adds it: the reward's giver does.

#include "casual/market/MarketViewRefs.h"
#include "casual/ui/cash/AnimateCashModel.h"
#include "engine/tween/Tween.h"
#include "kit/currency/Currency.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

namespace Vesk::Casual::Market {

class MarketView final : public VeskKit::UIView::BaseUIViewController<MarketViewRefs> {
public:
    void Show(const std::any& model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void OnUpdateCurrency(VeskKit::Currency::Currency currency);
    bool OnAnimateCash(Cash::AnimateCashModel model);
    void MoreOfferButtonClicked();
    void CloseButtonClicked();

private:
    engine::Tween _animation;
    VeskKit::UIView::ButtonListeners buttons_;
};

}  // namespace Vesk::Casual::Market
