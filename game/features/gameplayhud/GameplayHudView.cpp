/*
 * Connects the HUD's widgets to the game's events in both directions. Button handlers turn taps
 * into view, reload and quit events, some of them by way of an ad, and event handlers write level,
 * coins, moves and challenge count into the labels. ModeUpdated picks the widgets for the mode
 * and, for a boss level, has BossLevelTimer prepare the countdown. MoveUsed later starts that
 * countdown and TimerComplete ends the level, with timer and isTimeRunning as the state they
 * share.
 */
#include "game/features/gameplayhud/GameplayHudView.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "game/core/CoreEvents.h"
#include "game/core/FailType.h"
#include "game/features/bossmode/BossModeController.h"
#include "game/features/bossmode/BossModeEvents.h"
#include "game/features/challengemode/ChallengeModeController.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "game/features/challengemode/LevelState.h"
#include "game/features/coins/ShineUi.h"
#include "game/features/pin/PinEvents.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsManager.h"

using VeskKit::Events::Bind;
using VeskKit::UIView::SetShown;
using VeskKit::UIView::SetText;
using VeskKit::UIView::Views;
namespace EM = VeskKit::Events::EventManager;
using Constants = VeskKit::Configurations::Constants;

void GameplayHudView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    // Coins are read directly here, so the label is right without waiting for a currency event.
    UpdateCurrency(VeskKit::Currency::Currency::Coins);
    ChallengeModeController::CheckAvailableLevels();
    AdsManager::Instance().RefreshBannerAd();
}

void GameplayHudView::RegisterEvents() {
    GameplayHudViewRefs* refs = Refs();
    if (refs) {
        buttons_.Add(refs->btnSettings, [this] { Settings(); });
        buttons_.Add(refs->btnReload, [this] { ReloadLevel(); });
        buttons_.Add(refs->btnChallengeMode, [this] { ShowChallengeMode(); });
        buttons_.Add(refs->btnCloseChallenge, [this] { QuitChallenge(); });
        buttons_.Add(refs->btnQuitBoss, [this] { QuitBossLevel(); });
        buttons_.Add(refs->btnReloadAd, [this] { ReloadLevelOnRewardAd(); });
        buttons_.Add(refs->btnRloadAdBoss, [this] { ReloadLevelOnRewardBoss(); });
    }
    // These subscriptions do not depend on the refs, because the handlers that touch widgets check
    // for them on their own.
    EM::OnUpdateMode += Bind<&GameplayHudView::ModeUpdated>(this);
    EM::OnLoadLevel += Bind<&GameplayHudView::LevelLoaded>(this);
    EM::OnUpdateCurrency += Bind<&GameplayHudView::UpdateCurrency>(this);
    EM::OnUpdateMoves += Bind<&GameplayHudView::UpdateMoves>(this);
    EM::OnAddMoreTime += Bind<&GameplayHudView::AddMoreTime>(this);
    EM::OnMoveUsed += Bind<&GameplayHudView::MoveUsed>(this);
    EM::OnCheckChallengeLevel += Bind<&GameplayHudView::AvailableLevels>(this);
}

// Every subscription made in RegisterEvents needs its counterpart here; the buttons are dropped
// together through buttons_.
void GameplayHudView::UnregisterEvents() {
    buttons_.RemoveAll();
    EM::OnUpdateMode -= Bind<&GameplayHudView::ModeUpdated>(this);
    EM::OnLoadLevel -= Bind<&GameplayHudView::LevelLoaded>(this);
    EM::OnUpdateCurrency -= Bind<&GameplayHudView::UpdateCurrency>(this);
    EM::OnUpdateMoves -= Bind<&GameplayHudView::UpdateMoves>(this);
    EM::OnAddMoreTime -= Bind<&GameplayHudView::AddMoreTime>(this);
    EM::OnMoveUsed -= Bind<&GameplayHudView::MoveUsed>(this);
    EM::OnCheckChallengeLevel -= Bind<&GameplayHudView::AvailableLevels>(this);
}

void GameplayHudView::Settings() {
    EM::DoFireShowViewEvent({Views::Settings});
    PlayButtonImpact();
}

void GameplayHudView::ReloadLevel() {
    EM::DoFireReloadLevel();
    PlayButtonImpact();
}

void GameplayHudView::ShowChallengeMode() {
    // The hide event names no view, so it goes first; fired after the show event, it could close
    // the view just asked for.
    EM::DoFireHideViewEvent();
    EM::DoFireShowViewEvent({Views::ChallengeMode});
    PlayButtonImpact();
}

void GameplayHudView::QuitChallenge() {
    AdsManager::Instance().CallInterstitial(AdsPlacement::int_challenge_mode_level_quit, {}, false);
    // The current challenge level is stored under the mode's name followed by the shared level
    // key, and reads as 0 when nothing was stored.
    const int level = VeskKit::Database::DatabaseManager::GetInt(
        std::string(GameModeName(GameMode::Challenge)) + std::string(Constants::CURRENT_LEVEL), 0);
    // Completed, locked and already failed levels keep their state.
    if (IsAvailable(StoredLevelState(level)))
        StoreLevelState(level, LevelState::Failed);
    // Fired after the state is stored, so whatever answers the quit already finds the level marked
    // as failed.
    EM::DoFireQuitChallengeLevel();
    PlayButtonImpact();
}

void GameplayHudView::QuitBossLevel() {
    AdsManager::Instance().CallInterstitial(AdsPlacement::int_boss_mode_level_quit, {}, false);
    EM::DoFireQuitBossLevel();
    PlayButtonImpact();
}

void GameplayHudView::ReloadLevelOnRewardAd() {
    // The reload waits for the ad's callback and happens only if the reward was earned; otherwise
    // the level goes on as it was. The lambda captures nothing, so it does not depend on this view
    // still existing when the ad ends.
    AdsManager::Instance().ShowRewardedAd("rv_reload_challenge_level", [](bool earned) {
        if (earned)
            EM::DoFireReloadLevel();
    });
    PlayButtonImpact();
}

// Works like the challenge reload but under its own placement name, which keeps the two ad offers
// distinct.
void GameplayHudView::ReloadLevelOnRewardBoss() {
    AdsManager::Instance().ShowRewardedAd("rv_reload_boss_level", [](bool earned) {
        if (earned)
            EM::DoFireReloadLevel();
    });
    PlayButtonImpact();
}

// Each mode-dependent widget is set on every call, shown or hidden, so nothing from the previous
// mode lingers. Boss, for example, shows the moves panel, boss marker, timer, quit button and its
// own ad reload, and hides the rest. A widget added for one mode must be set here for all of them.
// The settings button is not touched.
void GameplayHudView::ModeUpdated(GameMode mode) {
    GameplayHudViewRefs* refs = Refs();
    if (!refs)
        return;
    const bool normal = mode == GameMode::Normal;
    const bool boss = mode == GameMode::Boss;
    const bool challenge = mode == GameMode::Challenge;
    SetShown(refs->movesPanel, !normal);
    SetShown(refs->modeHard, challenge);
    SetShown(refs->modeBoss, boss);
    SetShown(refs->timer, boss);
    if (boss)
        BossLevelTimer();
    SetShown(refs->btnChallengeMode, normal);
    SetShown(refs->btnReload, normal);
    SetShown(refs->btnCloseChallenge, challenge);
    SetShown(refs->btnQuitBoss, boss);
    SetShown(refs->btnReloadAd, challenge);
    SetShown(refs->btnRloadAdBoss, boss);
    // The strip is the normal sequence's; boss and challenge levels show their status there.
    SetShown(refs->levelStrip, normal);
}

void GameplayHudView::BossLevelTimer() {
    // Cleared for each boss set-up, so the first move of the new attempt starts the clock again.
    isTimeRunning = false;
    GameplayHudViewRefs* refs = Refs();
    if (engine::GameObject* holder = refs ? refs->timer.Get() : nullptr)
        timer = holder->GetComponent<Orvane::Tools::Timer>();
    Orvane::Tools::Timer* countdown = timer.Get();
    if (!countdown)
        return;
    // A countdown still running from an earlier attempt has to stop before the new time is set, or
    // it would run on before the first move.
    countdown->StopTimer();
    countdown->SetTime(BossModeController::CurrentLevelTime(), false);
    // Replaced, not added: however often a boss level is set up, the end is handled once.
    countdown->timerComplete = [this] {
        TimerComplete();
    };
}

void GameplayHudView::TimerComplete() {
    EM::DoFireHideViewEvent();
    EM::DoFireShowViewEvent({Views::LevelFail});
    // The fail type is sent after the fail view has been asked for, so that view can be there to
    // receive it.
    EM::DOFireLevelFailType(FailType::Timer);
}

// Called for every move, but the flag lets only the first one after a boss set-up start the clock.
void GameplayHudView::MoveUsed() {
    Orvane::Tools::Timer* countdown = timer.Get();
    if (countdown && !isTimeRunning) {
        isTimeRunning = true;
        countdown->StartTimer();
    }
}

void GameplayHudView::AddMoreTime(float seconds) {
    // isTimeRunning is left alone, so once the clock was started, later moves in the same attempt
    // do not call StartTimer again.
    if (Orvane::Tools::Timer* countdown = timer.Get())
        countdown->SetTime(seconds, true);
}

void GameplayHudView::LevelLoaded(int level) {
    // Levels count from zero inside the game and from one on screen: level 0 reads "Lv 1" and
    // level 11 reads "Lv 12".
    if (GameplayHudViewRefs* refs = Refs())
        SetText(refs->txtLevel, "Lv " + std::to_string(level + 1));
}

void GameplayHudView::UpdateCurrency(VeskKit::Currency::Currency currency) {
    // The event is raised with a currency as its argument, and this HUD has a label for coins
    // alone.
    if (currency != VeskKit::Currency::Currency::Coins)
        return;
    if (GameplayHudViewRefs* refs = Refs()) {
        // The format has no digit grouping and keeps a final zero: 12500 gives "12500" and an
        // empty purse gives "0".
        SetText(refs->txtCoins,
                VeskKit::Format::ToString(VeskKit::Currency::CurrencyManager::GetCurrency(currency),
                                          "####0"));
    }
}

void GameplayHudView::UpdateMoves(int moves) {
    // Padded to two digits, so 7 moves read "07" while 12 stay "12".
    if (GameplayHudViewRefs* refs = Refs())
        SetText(refs->txtMoves, VeskKit::Format::ToString(moves, "00"));
}

void GameplayHudView::AvailableLevels(int count) {
    GameplayHudViewRefs* refs = Refs();
    if (!refs)
        return;
    // The badge and the button's shine follow the same test, so with a count of 0 both are off.
    // The shine is optional: a button without one still gets its badge and count.
    SetShown(refs->levelNotif, count > 0);
    if (engine::ui::Button* challenge = refs->btnChallengeMode.Get()) {
        if (auto* shine = challenge->gameObject().GetComponentInChildren<ShineUi>(true))
            shine->SetEnabled(count > 0);
    }
    SetText(refs->txtAvailLevels, VeskKit::Format::ToString(count, "0"));
}

namespace {

const VeskKit::UIView::ViewRegistration<GameplayHudView> registration("GameplayHudView");

// The quoted names are the keys that layout data uses to link its objects, so renaming one means
// changing that data too.
const engine::ComponentRegistration<GameplayHudViewRefs> refsRegistration(
    "GameplayHudViewRefs", [](GameplayHudViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("txtLevel", refs.txtLevel);
        fields.Link("txtCoins", refs.txtCoins);
        fields.Link("txtMoves", refs.txtMoves);
        fields.Link("txtAvailLevels", refs.txtAvailLevels);
        fields.Link("btnSettings", refs.btnSettings);
        fields.Link("btnReload", refs.btnReload);
        fields.Link("btnChallengeMode", refs.btnChallengeMode);
        fields.Link("btnCloseChallenge", refs.btnCloseChallenge);
        fields.Link("btnQuitBoss", refs.btnQuitBoss);
        fields.Link("btnReloadAd", refs.btnReloadAd);
        // Key and field share this spelling; correcting the key alone would leave the button
        // unlinked in data that uses it.
        fields.Link("btnRloadAdBoss", refs.btnRloadAdBoss);
        fields.Link("movesPanel", refs.movesPanel);
        fields.Link("modeHard", refs.modeHard);
        fields.Link("modeBoss", refs.modeBoss);
        fields.Link("levelNotif", refs.levelNotif);
        fields.Link("timer", refs.timer);
        fields.Link("levelStrip", refs.levelStrip);
    });

}  // namespace
