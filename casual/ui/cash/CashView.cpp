/*
 * Shows the balance of CashType and pays announced rewards into it. A reward event starts a
 * count-up whose completion calls CurrencyManager::AddCurrency, and switches on a highlight that a
 * separate timer puts out. Text and highlight are reached through Refs(), which is checked for
 * null at each use.
 */
#include "casual/ui/cash/CashView.h"

#include "casual/ui/cash/CashEvents.h"
#include "casual/ui/cash/CoinCountUp.h"
#include "engine/tween/Tweens.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"
#include "kit/uiview/Views.h"

namespace Vesk::Casual::Cash {

namespace EM = VeskKit::Events::EventManager;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Events::Bind;

void CashView::Show(const std::any& model) {
    BaseUISubViewController::Show(model);
    ShowBalance();
}

void CashView::RegisterEvents() {
    EM::OnUpdateCurrency += Bind<&CashView::OnUpdateCurrency>(this);
    EM::OnAnimateCash += Bind<&CashView::OnAnimateCash>(this);
}

void CashView::UnregisterEvents() {
    EM::OnUpdateCurrency -= Bind<&CashView::OnUpdateCurrency>(this);
    EM::OnAnimateCash -= Bind<&CashView::OnAnimateCash>(this);
}

void CashView::OnUpdateCurrency(Currency currency) {
    if (currency == CashType)
        ShowBalance();
}

bool CashView::OnAnimateCash(AnimateCashModel model) {
    CashViewRefs* refs = Refs();
    const Currency currency = CashType;
    const double cash = model.Cash;
    // Assigned without a Kill: the grant waits for the count's completion, so an earlier count
    // must reach its end for its amount to be added. The completion holds copies of currency and
    // amount, so a later reward cannot alter them. Without refs the label handle is empty, and the
    // count still runs and grants.
    _animation = CountUp(refs ? refs->CashText : engine::Handle<engine::ui::Label>(),
                         CurrencyManager::GetCurrency(currency), cash, gameObject(),
                         [currency, cash] { CurrencyManager::AddCurrency(currency, cash, true); });
    FlashLight();
    return true;
}

void CashView::FlashLight() {
    CashViewRefs* refs = Refs();
    if (!refs || !refs->Light)
        return;
    // Over the level complete screen its own coin flight is the highlight.
    const bool overLevelComplete =
        EM::DoFireGetTopViewEvent() == static_cast<int>(VeskKit::UIView::Views::LevelComplete);
    // Only switching on depends on the screen; the timer below is started either way, and hiding a
    // light that is already off changes nothing.
    if (!overLevelComplete)
        VeskKit::UIView::SetShown(refs->Light, true);
    // Restarts the time for each reward: with a second one 1 s after the first, the light goes out
    // 3.25 s after the first and not at 2.25 s, in the middle of the second.
    lightOff_.Kill();
    lightOff_ = engine::Tweens::DelayedCall(kLightSeconds,
                                            [light = refs->Light] {
                                                VeskKit::UIView::SetShown(light, false);
                                            })
                    .SetUpdate(engine::UpdateType::Real);
}

void CashView::ShowBalance() {
    if (CashViewRefs* refs = Refs())
        VeskKit::UIView::SetText(
            refs->CashText,
            VeskKit::Format::ToString(CurrencyManager::GetCurrency(CashType), "####0"));
}

namespace {

const engine::ComponentRegistration<CashView> registration(
    "CashView", [](CashView& view, const engine::FieldReader& fields) {
        fields.Link("_ViewRefs", view._ViewRefs);
        // A missing field reads as "Coins". Any other unknown text is reported and leaves CashType
        // as it was.
        const std::string type = fields.String("CashType", "Coins");
        if (type == "Lives")
            view.CashType = Currency::Lives;
        else if (type != "Coins")
            fields.Error("CashType", "\"Coins\" or \"Lives\"");
    });

const engine::ComponentRegistration<CashViewRefs> refsRegistration(
    "CashViewRefs", [](CashViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("CashText", refs.CashText);
        fields.Link("Light", refs.Light);
    });

}  // namespace

}  // namespace Vesk::Casual::Cash
