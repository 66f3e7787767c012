/*
 * Fills the boss offer with the current reward and coin count and turns its two buttons into
 * stored settings and events. Show prepares the labels and starts the delayed reveal of the
 * decline button, and Hide stops that reveal again. Between RegisterEvents and UnregisterEvents
 * the view listens to its buttons and to currency changes, which keep the coin label current.
 * Accepting stores the mode and fires OnLoadBossLevel; the loading itself is left to whoever
 * listens.
 */
#include "game/features/bossmode/BossOfferView.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "game/core/GameMode.h"
#include "game/features/bossmode/BossModeController.h"
#include "game/features/bossmode/BossModeEvents.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsManager.h"

using VeskKit::Currency::Currency;
using VeskKit::Events::Bind;
namespace EM = VeskKit::Events::EventManager;

void BossOfferView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    UpdateCurrency(Currency::Coins);
    BossOfferViewRefs* refs = Refs();
    if (!refs)
        return;
    VeskKit::UIView::SetText(refs->txtReward,
                             "+" + std::to_string(BossModeController::CurrentLevelReward()));
    noThanks_.Start(*this, refs->btnNoThnx, kNoThanksDelay);
}

void BossOfferView::Hide() {
    // Stopped before the base class hides the view, so a reveal still waiting does not outlast the
    // offer when it closes before the delay is over.
    noThanks_.Stop();
    BaseUIViewController::Hide();
}

void BossOfferView::RegisterEvents() {
    if (BossOfferViewRefs* refs = Refs()) {
        buttons_.Add(refs->btnPlayLevel, [this] { OnPlayButtonClick(); });
        buttons_.Add(refs->btnNoThnx, [this] { OnNoThanksClick(); });
    }
    EM::OnUpdateCurrency += Bind<&BossOfferView::UpdateCurrency>(this);
}

void BossOfferView::UnregisterEvents() {
    buttons_.RemoveAll();
    // Names the same method and object as the += in RegisterEvents; the two must stay matched, or
    // the view remains subscribed.
    EM::OnUpdateCurrency -= Bind<&BossOfferView::UpdateCurrency>(this);
}

void BossOfferView::OnPlayButtonClick() {
    // Stored before the load event is fired, so a listener that reads the mode at once finds Boss
    // there.
    VeskKit::Database::DatabaseManager::SetInt(VeskKit::Configurations::Constants::GAME_MODE,
                                               static_cast<int>(GameMode::Boss));
    EM::DoFireHideViewEvent();
    EM::DoFireLoadBossLevel();
    PlayButtonImpact();
}

void BossOfferView::OnNoThanksClick() {
    AdsManager::Instance().CallInterstitial(AdsPlacement::int_no_thanks_boss_offer, nullptr, false);
    EM::DoFireHideViewEvent();
    PlayButtonImpact();
}

void BossOfferView::UpdateCurrency(Currency currency) {
    // The event reports changes of other currencies too, and those leave the coin label alone.
    if (currency != Currency::Coins)
        return;
    if (BossOfferViewRefs* refs = Refs()) {
        VeskKit::UIView::SetText(
            refs->txtCoins,
            VeskKit::Format::ToString(VeskKit::Currency::CurrencyManager::GetCurrency(currency),
                                      "####0"));
    }
}

namespace {

const VeskKit::UIView::ViewRegistration<BossOfferView> registration("BossOfferView");

const engine::ComponentRegistration<BossOfferViewRefs> refsRegistration(
    "BossOfferViewRefs", [](BossOfferViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("txtCoins", refs.txtCoins);
        fields.Link("txtReward", refs.txtReward);
        fields.Link("btnPlayLevel", refs.btnPlayLevel);
        fields.Link("btnNoThnx", refs.btnNoThnx);
    });

}  // namespace
