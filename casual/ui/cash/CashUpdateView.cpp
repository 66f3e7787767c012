/*
 * Keeps a label in step with the coin balance. Enabling writes the balance and subscribes to the
 * currency and reward events; disabling undoes both subscriptions and stops a running count-up.
 */
#include "casual/ui/cash/CashUpdateView.h"

#include "casual/ui/cash/CashEvents.h"
#include "casual/ui/cash/CoinCountUp.h"
#include "engine/core/ComponentRegistry.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"

namespace Vesk::Casual::Cash {

namespace EM = VeskKit::Events::EventManager;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Events::Bind;

void CashUpdateView::OnEnable() {
    ShowBalance();
    EM::OnUpdateCurrency += Bind<&CashUpdateView::OnUpdateCurrency>(this);
    EM::OnAnimateCash += Bind<&CashUpdateView::OnAnimateCash>(this);
}

void CashUpdateView::OnDisable() {
    EM::OnUpdateCurrency -= Bind<&CashUpdateView::OnUpdateCurrency>(this);
    EM::OnAnimateCash -= Bind<&CashUpdateView::OnAnimateCash>(this);
    // Without this the count would go on writing the label while the component is disabled.
    _animation.Kill();
}

void CashUpdateView::OnUpdateCurrency(Currency currency) {
    if (currency == Currency::Coins)
        ShowBalance();
}

bool CashUpdateView::OnAnimateCash(AnimateCashModel model) {
    // The old count is stopped first, or two of them would write the same label in turn.
    _animation.Kill();
    // The balance is read before the answer goes back to the giver, so it does not yet hold the
    // reward: 100 coins and a reward of 20 count from 100 to 120.
    _animation =
        CountUp(Cash, CurrencyManager::GetCurrency(Currency::Coins), model.Cash, gameObject());
    return false;
}

void CashUpdateView::ShowBalance() {
    if (engine::ui::Label* label = Cash.Get())
        label->text =
            VeskKit::Format::ToString(CurrencyManager::GetCurrency(Currency::Coins), "####0");
}

namespace {

const engine::ComponentRegistration<CashUpdateView> registration(
    "CashUpdateView", [](CashUpdateView& view, const engine::FieldReader& fields) {
        fields.Link("Cash", view.Cash);
    });

}  // namespace

}  // namespace Vesk::Casual::Cash
