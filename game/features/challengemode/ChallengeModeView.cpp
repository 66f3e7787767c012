/*
 * Shows coins and lives on the challenge screen and handles its close and add-life buttons. Show
 * first decides from the number of loaded scenes which of its own controls are visible, then fills
 * the numbers. After that, OnUpdateCurrency drives the labels: each update passes through
 * UpdateCurrency, which refreshes the lives as well. The card list is not touched here, as it
 * refreshes itself when enabled.
 */
#include "game/features/challengemode/ChallengeModeView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"

using VeskKit::Currency::Currency;
using VeskKit::Events::Bind;
using VeskKit::UIView::SetShown;
using VeskKit::UIView::Views;
namespace EM = VeskKit::Events::EventManager;

void ChallengeModeView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    ChallengeModeViewRefs* refs = Refs();
    if (!refs)
        return;
    // With only the menu scene loaded the count is 1 and these controls are hidden; a level on top
    // makes it 2 and shows them.
    const bool overLevel = engine::Engine::Current().scenes().sceneCount() > 1;
    SetShown(refs->btnClose, overLevel);
    SetShown(refs->hudCoins, overLevel);
    SetShown(refs->hudLives, overLevel);
    // Fills the lives too, since UpdateCurrency begins with UpdateLives.
    UpdateCurrency(Currency::Coins);
}

void ChallengeModeView::RegisterEvents() {
    if (ChallengeModeViewRefs* refs = Refs()) {
        buttons_.Add(refs->btnClose, [this] { Close(); });
        buttons_.Add(refs->AddLivesButton, [this] { AddLivesOffer(); });
    }
    EM::OnUpdateCurrency += Bind<&ChallengeModeView::UpdateCurrency>(this);
}

void ChallengeModeView::UnregisterEvents() {
    buttons_.RemoveAll();
    EM::OnUpdateCurrency -= Bind<&ChallengeModeView::UpdateCurrency>(this);
}

void ChallengeModeView::Close() {
    // Names the view to hide instead of closing whatever is on top, and does so before the HUD is
    // shown again.
    EM::DoFireHideViewEvent(Views::ChallengeMode);
    EM::DoFireShowViewEvent({Views::GameplayHud});
    PlayButtonImpact();
}

void ChallengeModeView::AddLivesOffer() {
    // Nothing is hidden first, so the challenge screen stays open beneath the popup.
    EM::DoFireShowViewEvent({Views::EmptyAddLife});
    PlayButtonImpact();
}

void ChallengeModeView::UpdateCurrency(Currency currency) {
    // Placed before the currency test so that a change of any currency refreshes the lives; below
    // it, only coin changes would.
    UpdateLives();
    if (currency != Currency::Coins)
        return;
    if (ChallengeModeViewRefs* refs = Refs()) {
        VeskKit::UIView::SetText(
            refs->txtCoins,
            VeskKit::Format::ToString(VeskKit::Currency::CurrencyManager::GetCurrency(currency),
                                      "####0"));
    }
}

void ChallengeModeView::UpdateLives() {
    // Hands over a callback to this same method, which lets the lives display ask for another
    // refresh without a currency event.
    if (ChallengeModeViewRefs* refs = Refs())
        lives_.Apply(*this, refs->LivesCountText, refs->LivesTimerText, [this] { UpdateLives(); });
}

namespace {

// A namespace-scope object whose constructor registers the view under this name during static
// initialization, so no other code here has to call it.
const VeskKit::UIView::ViewRegistration<ChallengeModeView> registration("ChallengeModeView");

const engine::ComponentRegistration<ChallengeModeViewRefs> refsRegistration(
    "ChallengeModeViewRefs", [](ChallengeModeViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("LivesTimerText", refs.LivesTimerText);
        fields.Link("LivesCountText", refs.LivesCountText);
        fields.Link("txtCoins", refs.txtCoins);
        fields.Link("AddLivesButton", refs.AddLivesButton);
        fields.Link("btnClose", refs.btnClose);
        fields.Link("hudCoins", refs.hudCoins);
        fields.Link("hudLives", refs.hudLives);
    });

}  // namespace
