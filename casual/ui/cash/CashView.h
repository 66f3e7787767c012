#pragma once
// A currency display inside another view (the coin pop-up's balance), shown and hidden with it.
// It shows the balance of its currency and, unlike a count-up label (CashUpdateView), grants a
// reward itself: it answers true to OnAnimateCash, counts the label up and adds the amount when
// the count ends. So no other display that grants may be shown beside it.
//
// Each reward runs its own count-up to the end, a second one arriving during the first included,
// and every amount is added once. The grant announces the new balance, so the displays that only
// follow the balance (the HUD's coins) show what was added.

#include "casual/ui/cash/AnimateCashModel.h"
#include "casual/ui/cash/CashViewRefs.h"
#include "engine/tween/Tween.h"
#include "kit/currency/Currency.h"
#include "kit/uiview/BaseUISubViewController.h"

namespace Vesk::Casual::Cash {

class CashView final : public VeskKit::UIView::BaseUISubViewController<CashViewRefs> {
public:
    VeskKit::Currency::Currency CashType = VeskKit::Currency::Currency::Coins;

    void Show(const std::any& model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void OnUpdateCurrency(VeskKit::Currency::Currency currency);
    bool OnAnimateCash(AnimateCashModel model);
    // Seconds of real time the highlight stays on.
    static constexpr float kLightSeconds = 2.25f;

private:
    void ShowBalance();
    void FlashLight();

    engine::Tween _animation;  // the latest count-up; earlier ones run on to their grant
    engine::Tween lightOff_;
};

}  // namespace Vesk::Casual::Cash
