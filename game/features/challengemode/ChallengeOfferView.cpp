/*
 * Presents the challenge offer with the number of playable levels, the coin count and a decline
 * button that appears after a delay. Show asks the controller for a new count, which comes back
 * through OnCheckChallengeLevel to AvailableLevels and not as a return value. Accepting swaps all
 * open views for the challenge screen, while declining requests an interstitial and closes the
 * offer alone. Subscriptions are added in RegisterEvents and taken back in UnregisterEvents.
 */
#include "game/features/challengemode/ChallengeOfferView.h"

#include "engine/core/ComponentRegistry.h"
#include "game/features/challengemode/ChallengeModeController.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsManager.h"

using VeskKit::Currency::Currency;
using VeskKit::Events::Bind;
using VeskKit::UIView::Views;
namespace EM = VeskKit::Events::EventManager;

void ChallengeOfferView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    // The label gets this count only if AvailableLevels is already subscribed at this point.
    // Without a controller no event is fired, and the label keeps its text.
    ChallengeModeController::CheckAvailableLevels();  // its count arrives through the event
    UpdateCurrency(Currency::Coins);
    ChallengeOfferViewRefs* refs = Refs();
    if (!refs)
        return;
    noThanks_.Start(*this, refs->btnNoThnx, kNoThanksDelay);
}

void ChallengeOfferView::Hide() {
    // Ends a reveal that is still pending, so the delay starts afresh with the next Show.
    noThanks_.Stop();
    BaseUIViewController::Hide();
}

void ChallengeOfferView::RegisterEvents() {
    if (ChallengeOfferViewRefs* refs = Refs()) {
        buttons_.Add(refs->btnChallenge, [this] { OnChallengeClick(); });
        buttons_.Add(refs->btnNoThnx, [this] { OnNoThanksClick(); });
    }
    EM::OnCheckChallengeLevel += Bind<&ChallengeOfferView::AvailableLevels>(this);
    EM::OnUpdateCurrency += Bind<&ChallengeOfferView::UpdateCurrency>(this);
}

void ChallengeOfferView::UnregisterEvents() {
    buttons_.RemoveAll();
    // Each removal mirrors an addition in RegisterEvents with the same method and object; a new
    // subscription there needs its counterpart here.
    EM::OnCheckChallengeLevel -= Bind<&ChallengeOfferView::AvailableLevels>(this);
    EM::OnUpdateCurrency -= Bind<&ChallengeOfferView::UpdateCurrency>(this);
}

void ChallengeOfferView::OnChallengeClick() {
    // Has to come before the show event below; in the other order the challenge screen would be
    // hidden along with the rest.
    EM::DoFireHideAllViewsEvent();  // the offer and the HUD under it
    EM::DoFireShowViewEvent({Views::ChallengeMode});
    PlayButtonImpact();
}

void ChallengeOfferView::OnNoThanksClick() {
    AdsManager::Instance().CallInterstitial(AdsPlacement::int_no_thanks_challenge_offer, nullptr,
                                            false);
    // Closes just the top view, unlike the accept path, so the HUD beneath the offer remains.
    EM::DoFireHideViewEvent();
    PlayButtonImpact();
}

// Runs on every count the controller sends out, not only on the one Show asked for, so the label
// follows later changes while subscribed.
void ChallengeOfferView::AvailableLevels(int count) {
    if (ChallengeOfferViewRefs* refs = Refs())
        VeskKit::UIView::SetText(refs->txtLevelAvail, VeskKit::Format::ToString(count, "0"));
}

void ChallengeOfferView::UpdateCurrency(Currency currency) {
    // Changes of other currencies do not affect this label; Show passes Coins itself to get the
    // first value.
    if (currency != Currency::Coins)
        return;
    if (ChallengeOfferViewRefs* refs = Refs()) {
        VeskKit::UIView::SetText(
            refs->txtCoins,
            VeskKit::Format::ToString(VeskKit::Currency::CurrencyManager::GetCurrency(currency),
                                      "####0"));
    }
}

namespace {

const VeskKit::UIView::ViewRegistration<ChallengeOfferView> registration("ChallengeOfferView");

// Links the authored fields by name; the strings have to match the names used in the authored
// data.
const engine::ComponentRegistration<ChallengeOfferViewRefs> refsRegistration(
    "ChallengeOfferViewRefs", [](ChallengeOfferViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("txtCoins", refs.txtCoins);
        fields.Link("txtLevelAvail", refs.txtLevelAvail);
        fields.Link("btnChallenge", refs.btnChallenge);
        fields.Link("btnNoThnx", refs.btnNoThnx);
    });

}  // namespace
