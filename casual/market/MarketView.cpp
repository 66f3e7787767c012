/*
 * Fills the market screen from its authored links and keeps the coin balance on it current.
 * Showing the view tells its items they are visible and writes the balance; after that a currency
 * update rewrites the label at once, while a cash animation counts it up. Listeners are attached
 * and detached as a pair, and the handlers that need the links look them up afresh and do nothing
 * without them.
 */
#include "casual/market/MarketView.h"

#include "casual/ui/cash/CashEvents.h"
#include "casual/ui/cash/CoinCountUp.h"
#include "engine/core/ComponentRegistry.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"

namespace Vesk::Casual::Market {

namespace EM = VeskKit::Events::EventManager;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Events::Bind;

void MarketView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    MarketViewRefs* refs = Refs();
    if (!refs)
        return;
    for (const auto& item : refs->Items) {
        // An entry that resolves to nothing is passed over, so the remaining items are still told.
        if (BaseInAppItemView* view = item.Get())
            view->OnItemShown();
    }
    VeskKit::UIView::SetText(
        refs->Cash, VeskKit::Format::ToString(CurrencyManager::GetCurrency(Currency::Coins), "00"));
}

void MarketView::RegisterEvents() {
    if (MarketViewRefs* refs = Refs()) {
        buttons_.Add(refs->MoreOfferButton, [this] { MoreOfferButtonClicked(); });
        buttons_.Add(refs->CloseButton, [this] { CloseButtonClicked(); });
    }
    EM::OnUpdateCurrency += Bind<&MarketView::OnUpdateCurrency>(this);
    EM::OnAnimateCash += Bind<&MarketView::OnAnimateCash>(this);
}

// Mirrors RegisterEvents: the handlers are bound to this object, so a subscription left behind
// could still call it after the view has gone.
void MarketView::UnregisterEvents() {
    buttons_.RemoveAll();
    EM::OnUpdateCurrency -= Bind<&MarketView::OnUpdateCurrency>(this);
    EM::OnAnimateCash -= Bind<&MarketView::OnAnimateCash>(this);
    // A count-up still running would otherwise go on writing to the label.
    _animation.Kill();
}

void MarketView::OnUpdateCurrency(Currency currency) {
    if (currency != Currency::Coins)
        return;
    if (MarketViewRefs* refs = Refs())
        VeskKit::UIView::SetText(
            refs->Cash,
            VeskKit::Format::ToString(CurrencyManager::GetCurrency(Currency::Coins), "####0"));
}

bool MarketView::OnAnimateCash(Cash::AnimateCashModel model) {
    if (MarketViewRefs* refs = Refs()) {
        // Two count-ups at once would both write the same label, so the earlier one ends first.
        _animation.Kill();
        // GrantCoinsWithCountUp fires this event before it adds anything, so the balance read here
        // is still the old one: with 100 coins and a reward of 50, the count is given 100 and 50.
        _animation = Cash::CountUp(refs->Cash, CurrencyManager::GetCurrency(Currency::Coins),
                                   model.Cash, gameObject());
    }
    // An answer of true would claim that this display grants the coins, and the giver would then
    // skip adding them.
    return false;
}

void MarketView::MoreOfferButtonClicked() {
    MarketViewRefs* refs = Refs();
    if (!refs)
        return;
    for (const auto& item : refs->ExtraItems) {
        if (BaseInAppItemView* view = item.Get()) {
            view->gameObject().SetActive(true);
            view->OnItemShown();
        }
    }
    VeskKit::UIView::SetShown(refs->MoreOfferButton, false);
    if (engine::ui::ScrollRect* scroller = refs->Scroller.Get()) {
        scroller->vertical = true;
        scroller->SetEnabled(true);
    }
}

void MarketView::CloseButtonClicked() {
    EM::DoFireHideViewEvent();
}

namespace {

const VeskKit::UIView::ViewRegistration<MarketView> registration("MarketView");

const engine::ComponentRegistration<MarketViewRefs> refsRegistration(
    "MarketViewRefs", [](MarketViewRefs& refs, const engine::FieldReader& fields) {
        fields.LinkList("Items", refs.Items);
        fields.LinkList("ExtraItems", refs.ExtraItems);
        fields.LinkList("LayoutRects", refs.LayoutRects);
        fields.Link("Cash", refs.Cash);
        fields.Link("Scroller", refs.Scroller);
        fields.Link("MoreOfferButton", refs.MoreOfferButton);
        fields.Link("CloseButton", refs.CloseButton);
    });

}  // namespace

}  // namespace Vesk::Casual::Market
