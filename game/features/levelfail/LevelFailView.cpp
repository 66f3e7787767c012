/*
 * Lets the player leave a lost level or carry on by watching a rewarded ad. The fail type event
 * chooses which captions and buttons are visible, and each button leads to one method. The ad
 * offers act only in the ad's callback and only when the reward was earned; otherwise the screen
 * stays up and the player can choose again. Results leave as events, so the view changes no moves
 * or time itself.
 */
#include "game/features/levelfail/LevelFailView.h"

#include <cctype>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "game/core/CoreEvents.h"
#include "game/core/KnotfallController.h"
#include "kit/events/Handler.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsManager.h"

using VeskKit::Events::Bind;
using VeskKit::UIView::SetShown;
using VeskKit::UIView::Views;
namespace EM = VeskKit::Events::EventManager;

namespace {

std::string LowerCase(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void LevelFailView::RegisterEvents() {
    if (LevelFailRefs* refs = Refs()) {
        buttons_.Add(refs->btnTapToContinue, [this] { FailContinue(); });
        buttons_.Add(refs->btnMoreMovesAd, [this] { WatchAdForMoreMoves(); });
        buttons_.Add(refs->btnMoreTime, [this] { WatchAdForMoreTime(); });
        buttons_.Add(refs->btnLevelReload, [this] { ReloadBossLevel(); });
    }
    EM::LevelFailType += Bind<&LevelFailView::SetLevelFailType>(this);
}

void LevelFailView::UnregisterEvents() {
    buttons_.RemoveAll();
    EM::LevelFailType -= Bind<&LevelFailView::SetLevelFailType>(this);
}

void LevelFailView::SetLevelFailType(FailType type) {
    LevelFailRefs* refs = Refs();
    if (!refs)
        return;
    // Whatever is not Moves gets the time layout. Both sets are written on each call, so nothing
    // from the previous failure stays visible.
    const bool moves = type == FailType::Moves;
    SetShown(refs->btnTapToContinue, true);
    SetShown(refs->outOfMoves, moves);
    SetShown(refs->btnMoreMovesAd, moves);
    SetShown(refs->outOfTime, !moves);
    SetShown(refs->btnMoreTime, !moves);
    SetShown(refs->btnLevelReload, !moves);
}

void LevelFailView::FailContinue() {
    EM::DoFireHideViewEvent();
    EM::DoFireFailTapToContinue();
    PlayButtonImpact();
}

void LevelFailView::WatchAdForMoreMoves() {
    // The current mode becomes part of the placement name, so a mode named "Normal" would ask for
    // "rv_level_fail_more_moves_normal".
    const std::string placement =
        "rv_level_fail_more_moves_" + LowerCase(GameModeName(KnotfallController::CurrentMode));
    // The callback captures nothing, so it works even if this view is gone by the time the ad
    // ends. Unlike the other two offers, it does not ask for the HUD to be shown.
    AdsManager::Instance().ShowRewardedAd(placement, [](bool earned) {
        if (!earned)
            return;
        EM::DoFireHideViewEvent();
        EM::DoFireAddMoreMoves(kMoreMoves);
    });
    PlayButtonImpact();
}

void LevelFailView::WatchAdForMoreTime() {
    AdsManager::Instance().ShowRewardedAd("rv_level_fail_more_time", [](bool earned) {
        if (!earned)
            return;
        // The hide event names no view, so it is fired before the HUD is requested; the extra time
        // follows once both have gone out.
        EM::DoFireHideViewEvent();
        EM::DoFireShowViewEvent({Views::GameplayHud});
        EM::DoFireAddMoreTime(kMoreSeconds);
    });
    PlayButtonImpact();
}

void LevelFailView::ReloadBossLevel() {
    AdsManager::Instance().ShowRewardedAd("rv_level_fail_reload_boss", [](bool earned) {
        if (!earned)
            return;
        // Same order as for more time: hide this screen, request the HUD, then fire the reload.
        EM::DoFireHideViewEvent();
        EM::DoFireShowViewEvent({Views::GameplayHud});
        EM::DoFireReloadLevel();
    });
    PlayButtonImpact();
}

namespace {

const VeskKit::UIView::ViewRegistration<LevelFailView> registration("LevelFailView");

const engine::ComponentRegistration<LevelFailRefs> refsRegistration(
    "LevelFailRefs", [](LevelFailRefs& refs, const engine::FieldReader& fields) {
        fields.Link("btnTapToContinue", refs.btnTapToContinue);
        fields.Link("btnMoreMovesAd", refs.btnMoreMovesAd);
        fields.Link("btnMoreTime", refs.btnMoreTime);
        fields.Link("btnLevelReload", refs.btnLevelReload);
        fields.Link("outOfMoves", refs.outOfMoves);
        fields.Link("outOfTime", refs.outOfTime);
    });

}  // namespace
