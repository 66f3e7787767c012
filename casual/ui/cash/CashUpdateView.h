#pragma once
// A coin label that follows the balance: it shows the coins when enabled, rewrites them when the
// balance changes, and counts a reward up as it arrives. It never adds the coins itself (it
// answers false), so the reward's giver does.

#include "casual/ui/cash/AnimateCashModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "kit/currency/Currency.h"

namespace Vesk::Casual::Cash {

class CashUpdateView final : public engine::Component {
public:
    engine::Handle<engine::ui::Label> Cash;

    void OnEnable() override;
    void OnDisable() override;

    void OnUpdateCurrency(VeskKit::Currency::Currency currency);
    bool OnAnimateCash(AnimateCashModel model);

private:
    void ShowBalance();

    engine::Tween _animation;
};

}  // namespace Vesk::Casual::Cash
