/*
 * Runs the add-life popup: it shows the lives and the countdown, and trades a rewarded ad for one
 * life. Refresh is the single place that updates the count, the timer and the ad button; it runs
 * on show, when a countdown ends and after a life is earned. The ad's result arrives through a
 * callback that can outlive the view, so the life is granted without needing the view.
 */
#include "game/features/lives/EmptyAddLifeView.h"

#include "engine/core/ComponentRegistry.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsManager.h"

using VeskKit::Currency::Currency;
namespace EM = VeskKit::Events::EventManager;

void EmptyAddLifeView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    Refresh();
}

// The callbacks capture this view, so they must be removed through UnregisterEvents before it goes
// away.
void EmptyAddLifeView::RegisterEvents() {
    if (EmptyAddLifeViewRefs* refs = Refs()) {
        buttons_.Add(refs->btnClose, [this] { Close(); });
        buttons_.Add(refs->btnGetLife, [this] { GetLife(); });
    }
}

void EmptyAddLifeView::UnregisterEvents() {
    buttons_.RemoveAll();
}

void EmptyAddLifeView::Refresh() {
    EmptyAddLifeViewRefs* refs = Refs();
    if (!refs)
        return;
    // Refresh passes itself on: when the countdown ends it runs again, and starts the next
    // countdown if the stock is still short.
    const bool full = lives_.Apply(
        *this, refs->txtCurrentLives, refs->txtTimer, [this] { Refresh(); },
        LivesDisplay::WhenFull::LetCountdownRun);
    VeskKit::UIView::SetInteractable(refs->btnGetLife, !full);
}

void EmptyAddLifeView::Close() {
    EM::DoFireHideViewEvent();
    PlayButtonImpact();
}

void EmptyAddLifeView::GetLife() {
    // The ad ends later; the screen may be gone by then (its scene unloaded).
    engine::Handle<EmptyAddLifeView> self(this);
    AdsManager::Instance().ShowRewardedAd(kRewardedPlacement, [self](bool earned) {
        if (!earned)
            return;
        // Added without an announcement, so the update event is fired by hand on the next line;
        // without it other lives displays would keep the old count.
        VeskKit::Currency::CurrencyManager::AddCurrency(Currency::Lives, 1, false);
        EM::DoFireUpdateCurrencyEvent(Currency::Lives);
        if (EmptyAddLifeView* view = self.Get())
            view->Refresh();
        EM::DoFireHideViewEvent();
    });
    PlayButtonImpact();
}

namespace {

const VeskKit::UIView::ViewRegistration<EmptyAddLifeView> registration("EmptyAddLifeView");

const engine::ComponentRegistration<EmptyAddLifeViewRefs> refsRegistration(
    "EmptyAddLifeViewRefs", [](EmptyAddLifeViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("btnClose", refs.btnClose);
        fields.Link("btnGetLife", refs.btnGetLife);
        fields.Link("txtCurrentLives", refs.txtCurrentLives);
        fields.Link("txtTimer", refs.txtTimer);
    });

}  // namespace
