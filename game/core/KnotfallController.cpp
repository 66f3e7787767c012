/*
 * Play runs as a loop of events and timed steps. Start fires the preload event, and its handler
 * reaches Loading, which builds the level, clears the counters and, after a delay, lets LoadedStep
 * open the play screen and turn touch on. MoveUsed and RopeUntangled then change the shared
 * counters until one of them ends the level. The continue, fail and quit handlers destroy the
 * level and come back to Loading. InitLevel takes the mode and index from the store, so whatever
 * the next level depends on has to be stored before Loading is called.
 */
#include "game/core/KnotfallController.h"

#include <optional>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/input/RawInput.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/CoreEvents.h"
#include "game/core/GameScenes.h"
#include "game/core/LevelProgression.h"
#include "game/features/bossmode/BossModeController.h"
#include "game/features/bossmode/BossModeEvents.h"
#include "game/features/challengemode/ChallengeModeController.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "game/features/challengemode/LevelState.h"
#include "game/features/coins/EffectsController.h"
#include "game/features/level/LevelHandler.h"
#include "game/features/offers/ShopOfferController.h"
#include "game/features/pin/PinEvents.h"
#include "game/features/pin/Slot.h"
#include "game/features/rope/RopeActors.h"
#include "game/features/rope/RopeEvents.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AnalyticsManager.h"

using VeskKit::Configurations::Constants;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Database::DatabaseManager;
using VeskKit::Events::Bind;
using VeskKit::UIView::Views;
namespace Events = VeskKit::Events::EventManager;
using Orvane::Tools::GlobalPrefs;

// Static, so other code can read it without a controller. SetupMode rewrites it together with mode
// and modeId.
GameMode KnotfallController::CurrentMode = GameMode::Normal;

namespace {

// The play scene's unload is asked for after this much game time, so the home screen's hide
// animation has started first.
constexpr float kUnloadDelay = 0.1f;

// Every timed step of the game flow is a one-shot delayed call in real time, unaffected by the
// time scale, and dies with the controller.
engine::Tween After(float seconds, engine::Component& owner, std::function<void()> step) {
    // The link to the owner is what lets the steps below capture `this`: a step still pending when
    // the controller goes is dropped with it.
    return engine::Tweens::DelayedCall(seconds, std::move(step))
        .SetUpdate(engine::UpdateType::Real)
        .SetLink(owner);
}

}  // namespace

void KnotfallController::Awake() {
    camMain = engine::Camera::main();
    touchInput = &engine::TouchInput::Instance();
}

// Each subscription here has its counterpart in OnDisable, matched by the same method and `this`.
// A handler added to one list needs its line in the other, or the event would go on calling a
// disabled controller, or call an enabled one twice.
void KnotfallController::OnEnable() {
    Events::OnPreLoadGame += Bind<&KnotfallController::PreLoadGame>(this);
    Events::OnMoveUsed += Bind<&KnotfallController::MoveUsed>(this);
    Events::OnRopeUntangle += Bind<&KnotfallController::RopeUntangled>(this);
    Events::OnContinueButtonClicked += Bind<&KnotfallController::ContinueGame>(this);
    Events::OnContinueRewardButton += Bind<&KnotfallController::ContinueGameWithReward>(this);
    Events::OnFailTapToContinue += Bind<&KnotfallController::FailTapToContinue>(this);
    Events::OnAddMoreMoves += Bind<&KnotfallController::AddMoreMoves>(this);
    Events::OnReloadLevel += Bind<&KnotfallController::ReloadLevel>(this);
    Events::OnUnloadGame += Bind<&KnotfallController::UnloadGame>(this);
    Events::OnLoadChallengeLevel += Bind<&KnotfallController::LoadChallengeLevel>(this);
    Events::OnLoadBossLevel += Bind<&KnotfallController::LoadBossLevel>(this);
    Events::OnQuitChallengeLevel += Bind<&KnotfallController::QuitChallengLevel>(this);
    Events::OnQuitBossLevel += Bind<&KnotfallController::QuitBossLevel>(this);
    // This engine keeps every loaded resource for the run, so there are no unreferenced assets
    // to release when a scene goes; the subscription stays for parity with the other handlers.
    sceneUnloadedToken_ =
        engine::Engine::Current().scenes().AddSceneUnloaded([](engine::Scene&) {});
}

void KnotfallController::OnDisable() {
    Events::OnPreLoadGame -= Bind<&KnotfallController::PreLoadGame>(this);
    Events::OnMoveUsed -= Bind<&KnotfallController::MoveUsed>(this);
    Events::OnRopeUntangle -= Bind<&KnotfallController::RopeUntangled>(this);
    Events::OnContinueButtonClicked -= Bind<&KnotfallController::ContinueGame>(this);
    Events::OnContinueRewardButton -= Bind<&KnotfallController::ContinueGameWithReward>(this);
    Events::OnFailTapToContinue -= Bind<&KnotfallController::FailTapToContinue>(this);
    Events::OnAddMoreMoves -= Bind<&KnotfallController::AddMoreMoves>(this);
    Events::OnReloadLevel -= Bind<&KnotfallController::ReloadLevel>(this);
    Events::OnUnloadGame -= Bind<&KnotfallController::UnloadGame>(this);
    Events::OnLoadChallengeLevel -= Bind<&KnotfallController::LoadChallengeLevel>(this);
    Events::OnLoadBossLevel -= Bind<&KnotfallController::LoadBossLevel>(this);
    Events::OnQuitChallengeLevel -= Bind<&KnotfallController::QuitChallengLevel>(this);
    Events::OnQuitBossLevel -= Bind<&KnotfallController::QuitBossLevel>(this);
    // A lambda has no identity to remove it by, so the token kept from OnEnable is used.
    engine::Engine::Current().scenes().RemoveSceneUnloaded(sceneUnloadedToken_);
}

// The event returns to this object's own PreLoadGame, which works only because OnEnable has
// already subscribed it.
void KnotfallController::Start() {
    Events::DoFirePreLoadGame();
}

void KnotfallController::Update() {
    // The designers' shortcut to look at the rope offer.
    if (engine::Engine::Current().System<engine::RawInput>().GetKeyDown("Tab")) {
        Events::DoFireShowViewEvent({Views::RopeOffer});
    }
}

void KnotfallController::PreLoadGame() {
    Loading(0.75f);
}

// The level is built at once, behind the loading view, and only the opening of play waits for
// `seconds`. InitLevel comes before InitGame because the target count that InitGame starts must
// find the new level's ropes.
void KnotfallController::Loading(float seconds) {
    Events::DoFireShowViewEvent({Views::Loading});
    InitLevel();
    InitGame();
    After(seconds, *this, [this] { LoadedStep(); });
}

// Opens play once the loading time has passed. Hide-all comes first, since it would also take away
// the views shown after it.
void KnotfallController::LoadedStep() {
    Events::DoFireHideAllViewsEvent();
    Events::DoFireShowViewEvent({Views::GameplayHud});
    Events::DoFireUpdateMoves(movesCounter);
    // The mode does not change here. The call repeats the mode event now that the play screen has
    // been asked for.
    SetupMode(static_cast<int>(mode));
    SetFingerInput(true);
    const int repeat = GlobalPrefs::RepeatLevels();
    // Once the repeat counter runs, it is sent in place of the index: with 30 levels, the first
    // repeated level has index 20 but is announced as 30.
    Events::DoFireLoadLevel(repeat >= 1 ? repeat : levelNo);
    // The offers are checked last, because a view they open, such as the boss offer, would be
    // closed by the hide-all above.
    ChallengeModeController::CheckLevelOffer();
    BossModeController::CheckLevelOffer();
    ShopOfferController::CheckOffers();
}

// A mode index with no entry in modesData counts as zero levels, which InitLevel reports before it
// indexes the list.
int KnotfallController::LevelCount() const {
    if (modeId < 0 || modeId >= static_cast<int>(modesData.size()))
        return 0;
    return static_cast<int>(modesData[static_cast<size_t>(modeId)].levels.size());
}

void KnotfallController::InitLevel() {
    // The mode has to be set first: the store key, the level list and the default camera slot
    // below all follow from it.
    SetupMode(DatabaseManager::GetInt(Constants::GAME_MODE, 0));
    const std::string key = LevelKey(CurrentMode);
    const int stored = DatabaseManager::GetInt(key, 0);
    const int count = LevelCount();
    if (count == 0) {
        engine::Log::Error("KnotfallController: no levels for mode " +
                           std::string(GameModeName(CurrentMode)));
        return;
    }
    // With 30 normal levels a stored 34 becomes 20 and a stored -1 becomes 0. The corrected index
    // is written back, so the next load finds a valid one.
    levelNo = ValidLevelIndex(CurrentMode, stored, count);
    if (levelNo != stored) {
        engine::Log::Warning(key + " held level index " + std::to_string(stored) +
                             ", outside the " + std::to_string(count) + " levels; starting at " +
                             std::to_string(levelNo));
        DatabaseManager::SetInt(key, levelNo);
    }

    // This has to happen before the new level is instantiated, so that its pins meet free slots.
    FreeAllSlots();
    const std::string& levelTemplate =
        modesData[static_cast<size_t>(modeId)].levels[static_cast<size_t>(levelNo)];
    engine::GameObject* level = engine::Instantiate(levelTemplate, &transform());
    if (!level)
        return;
    level->SetName("Level " + std::to_string(levelNo + 1));
    // The handle is kept before the LevelHandler check, so DestroyLevel can also remove a level
    // whose template lacks that component.
    levelObj = level;
    levelHandler = level->GetComponent<LevelHandler>();
    LevelHandler* handler = levelHandler.Get();
    if (!handler) {
        engine::Log::Error("level template '" + levelTemplate + "' has no LevelHandler");
        return;
    }
    levelCompleteReward = handler->levelReward;
    // SetupCamSlots reads levelHandler, so it can run only after the handle above is set. The mode
    // index is the default slot, which the level may override.
    SetupCamSlots(modeId);
    movesCounter = handler->moves;
    if (CurrentMode != GameMode::Normal)
        Events::DoFireUpdateMoves(movesCounter);
    // Normal and boss wins are paid from levelCompleteReward, a challenge win from this store
    // entry. A challenge level therefore stores the reward of the challenge table and not the one
    // on its template.
    if (CurrentMode != GameMode::Challenge) {
        DatabaseManager::SetInt(Constants::LEVEL_COMPLETE_REWARD, levelCompleteReward);
    } else if (const std::optional<int> reward = ChallengeModeController::LevelReward(levelNo)) {
        // The challenge table's reward of this level, also when it was opened without its card
        // (a designer's --level): the complete screen shows it and the win pays it.
        DatabaseManager::SetInt(Constants::LEVEL_COMPLETE_REWARD, *reward);
    }
}

// A level replaced while its pins still stand (a challenge or boss level started over it, a quit
// back to the normal level) leaves their slots marked taken: destroyed colliders send no exit.
// The new level's pins would then find their own slots taken and never settle in them.
void KnotfallController::FreeAllSlots() {
    // Every entry is visited, not just the one about to be used: the mode may have changed
    // already, and the taken slots then belong to the previous mode's set.
    for (const CamSlotData& entry : camSlotData) {
        if (engine::GameObject* slots = entry.slots.Get()) {
            for (Slot* slot : slots->GetComponentsInChildren<Slot>(true)) slot->ResetSlot();
        }
    }
}

// The index serves both as the numeric value of GameMode and as the position in modesData, so that
// list must keep the order of the enum. The three copies of the mode are written together here and
// should not be set separately.
void KnotfallController::SetupMode(int modeIndex) {
    modeId = modeIndex;
    mode = static_cast<GameMode>(modeIndex);
    CurrentMode = mode;
    Events::DoFireUpdateMode(mode);
}

void KnotfallController::SetupCamSlots(int index) {
    // Boss levels, and levels that set namesSlotSet, choose their own slot set; the others use the
    // one at their mode's index.
    if (const LevelHandler* handler = levelHandler.Get();
        handler && (CurrentMode == GameMode::Boss || handler->namesSlotSet)) {
        index = handler->slotIndex;
    }
    // A bad index returns before anything is touched, so the camera and the active slot set stay
    // as they were.
    if (index < 0 || index >= static_cast<int>(camSlotData.size())) {
        engine::Log::Error("KnotfallController: no camera slot " + std::to_string(index));
        return;
    }
    const CamSlotData& slot = camSlotData[static_cast<size_t>(index)];
    if (engine::Camera* camera = camMain.Get()) {
        camera->fieldOfView = slot.camFov;
        camera->transform().SetPosition(slot.camDist);
    }
    // All sets are switched off before the chosen one is switched on. In the other order, a set
    // shared by two entries could end up off.
    for (const CamSlotData& entry : camSlotData) {
        if (engine::GameObject* slots = entry.slots.Get())
            slots->SetActive(false);
    }
    if (engine::GameObject* slots = slot.slots.Get())
        slots->SetActive(true);
}

void KnotfallController::InitGame() {
    moveUsed = 0;
    currentAmount = 0;
    targetAmount = 0;
    CountTarget();
    ChallengeModeController::CheckAvailableLevels();
}

void KnotfallController::CountTarget() {
    // One frame later, so the new level's ropes are awake and the destroyed level's are gone.
    StopRoutine(targetCount_);
    // The controller is passed as a parameter and not captured: a coroutine keeps its parameters
    // in its own frame, while the captures would die with the temporary lambda at the end of this
    // statement, before the routine resumes.
    targetCount_ = StartRoutine([](KnotfallController& self) -> engine::Routine {
        co_await engine::NextFrame{};
        self.targetAmount = CountActiveRopeActors();
    }(*this));
}

void KnotfallController::MoveUsed() {
    // The start is reported at the first move, so a level that is opened and left untouched is not
    // counted. A retry sets moveUsed back to 0 and is reported as a new start.
    if (moveUsed == 0)
        ReportLevelStart();
    movesCounter -= 1;
    moveUsed += 1;
    Events::DoFireUpdateMoves(movesCounter);
    if (movesCounter > 0)
        return;

    // Touch goes off at once, but the verdict waits, because the last move may still free a rope.
    // With a target of 4 and 3 ropes free, an untangle event within the 1.5 seconds makes it 4 of
    // 4 and the failure is dropped.
    SetFingerInput(false);
    After(1.5f, *this, [this] {
        if (currentAmount >= targetAmount)
            return;  // the last move won the level
        Events::DoFireTaskFail();
        // A challenge level won earlier stays Completed when a replay of it fails.
        if (CurrentMode == GameMode::Challenge &&
            StoredLevelState(levelNo) != LevelState::Completed)
            StoreLevelState(levelNo, LevelState::Failed);
        Events::DoFireHideViewEvent();
        Events::DoFireShowViewEvent({Views::LevelFail});
        Events::DOFireLevelFailType(FailType::Moves);
    });
}

void KnotfallController::ReportLevelStart() {
    switch (CurrentMode) {
        case GameMode::Challenge:
            AnalyticsManager::LogChallengeLevelStartEvent(levelNo + 1);
            break;
        case GameMode::Boss:
            AnalyticsManager::LogBossLevelStartEvent(levelNo + 1);
            break;
        case GameMode::Normal: {
            const int repeat = GlobalPrefs::RepeatLevels();
            // The repeat counter is zero-based like the index, so a counter of 30 is reported as
            // level 31, following on from level 30 at the end of the first pass.
            if (repeat > 0) {
                AnalyticsManager::LogLevelStartEvent(repeat + 1);
            } else {
                // Index 0 can come round again in the repeat range when the list has ten levels or
                // fewer. That case takes the branch above and does not count as the tutorial.
                if (levelNo == 0)
                    AnalyticsManager::LogTutorialShownEvent();
                AnalyticsManager::LogLevelStartEvent(levelNo + 1);
            }
            break;
        }
    }
}

// Counts one rope and wins the level when the target is reached. Confetti follows half a second
// later and the complete screen one second after that, 1.5 seconds in all.
void KnotfallController::RopeUntangled() {
    currentAmount += 1;
    if (currentAmount < targetAmount)
        return;
    SetFingerInput(false);
    Events::DoFireTaskComplete();
    After(0.5f, *this, [this] {
        Events::DoFireHideAllViewsEvent();
        EffectsController::SpawnConfettiFx();
        After(1.0f, *this, [this] {
            // Only the level object goes here. levelNo, movesCounter and levelCompleteReward keep
            // their values, and ContinueGame still needs them to pay and record the win.
            DestroyLevel();
            Events::DoFireShowViewEvent({Views::LevelComplete});
        });
    });
}

// Clearing the handle makes a second call do nothing. The win path depends on this: it destroys
// the level before the complete screen, and ContinueGame calls this again.
void KnotfallController::DestroyLevel() {
    if (engine::GameObject* level = levelObj.Get())
        engine::Destroy(level);
    levelObj = nullptr;
}

void KnotfallController::ContinueGame() {
    AdsManager::Instance().CallInterstitial(AdsPlacement::int_level_complete_continue, nullptr,
                                            false);
    DestroyLevel();
    // Everything that concerns the finished level is settled in this switch, because Loading below
    // overwrites CurrentMode, levelNo and the level's reward.
    switch (CurrentMode) {
        case GameMode::Challenge: {
            AnalyticsManager::LogChallengeLevelCompletedEvent(levelNo + 1);
            // The reward of the level played, the one the complete screen showed; the reward
            // of the level bought last may belong to another level.
            CurrencyManager::AddCurrency(
                Currency::Coins, DatabaseManager::GetInt(Constants::LEVEL_COMPLETE_REWARD, 0),
                false);
            Events::DoFireUpdateCurrencyEvent(Currency::Coins);
            StoreLevelState(levelNo, LevelState::Completed);
            const std::string bestKey = ChallengeBestMovesKey(levelNo);
            // The best result is the most moves left.
            if (movesCounter >= DatabaseManager::GetInt(bestKey, 0)) {
                DatabaseManager::SetInt(bestKey, movesCounter);
            }
            break;
        }
        case GameMode::Boss:
            AnalyticsManager::LogBossLevelCompletedEvent(levelNo + 1);
            CurrencyManager::AddCurrency(Currency::Coins, levelCompleteReward, false);
            Events::DoFireUpdateCurrencyEvent(Currency::Coins);
            // Moves on the stored boss index only; levelNo still names the level just won.
            BossModeController::Continue();
            break;
        case GameMode::Normal:
            // This changes levelNo but not levelCompleteReward, so the payment below is still that
            // of the finished level.
            AdvanceNormal();
            CurrencyManager::AddCurrency(Currency::Coins, levelCompleteReward, false);
            Events::DoFireUpdateCurrencyEvent(Currency::Coins);
            break;
    }
    // Has to be stored before Loading, which reads it back: after a challenge or boss win, play
    // returns to the normal level.
    DatabaseManager::SetInt(Constants::GAME_MODE, static_cast<int>(GameMode::Normal));
    Loading(1.5f);
}

// Reports the normal level just completed and moves on by the repeat rule.
void KnotfallController::AdvanceNormal() {
    // Both values are copied before the advance, so the reports below describe the finished level.
    // Finishing index 29 of 30 for the first time reports level 30, then moves to index 20 with
    // the counter at 30. LevelCount follows modeId, so this may run only while the normal mode is
    // set.
    const NormalProgress finished{levelNo, GlobalPrefs::RepeatLevels()};
    if (finished.repeatLevels <= 0 && levelNo == 0) {
        AnalyticsManager::LogTutorialCompleteEvent(moveUsed);
    }
    AnalyticsManager::LogLevelCompletedEvent(NormalDisplayIndex(finished) + 1);
    const NormalProgress next = AdvanceNormalLevel(finished, LevelCount());
    levelNo = next.levelNo;
    if (next.repeatLevels != finished.repeatLevels)
        GlobalPrefs::SetRepeatLevels(next.repeatLevels);
    DatabaseManager::SetInt(LevelKey(GameMode::Normal), levelNo);
}

// After the reward-multiplier advertisement; the level complete screen grants the coins.
void KnotfallController::ContinueGameWithReward() {
    DestroyLevel();
    if (CurrentMode == GameMode::Normal) {
        // The same advance as a plain continue, so that the end of the level list leads into the
        // repeat range and the repeat counter keeps counting.
        AdvanceNormal();
        Loading(0.75f);
        return;
    }
    levelNo = levelNo < LevelCount() - 1 ? levelNo + 1 : 0;
    DatabaseManager::SetInt(LevelKey(CurrentMode), levelNo);
    Loading(0.75f);
    const int repeat = GlobalPrefs::RepeatLevels();
    AnalyticsManager::LogLevelCompletedEvent((repeat > 0 ? repeat : levelNo) + 1);
}

void KnotfallController::FailTapToContinue() {
    // Copied before Loading, which switches to the normal mode and its own level index. A failure
    // on boss index 2 is thus still reported as boss level 3.
    const GameMode failedMode = CurrentMode;
    const int failedLevel = levelNo;
    DestroyLevel();
    DatabaseManager::SetInt(Constants::GAME_MODE, static_cast<int>(GameMode::Normal));
    Loading(0.75f);
    if (failedMode == GameMode::Boss) {
        AdsManager::Instance().CallInterstitial(AdsPlacement::int_level_fail_boss_mode, nullptr,
                                                false);
        AnalyticsManager::LogBossLevelFailedEvent(failedLevel + 1);
    } else if (failedMode == GameMode::Challenge) {
        AdsManager::Instance().CallInterstitial(AdsPlacement::int_level_fail_challenge_mode,
                                                nullptr, false);
        AnalyticsManager::LogChallengeLevelFailedEvent(failedLevel + 1);
    }
}

// Resumes the failed level, which the fail path leaves standing. moveUsed runs on, so the next
// move does not report another start, and touch has to be turned on again because MoveUsed turned
// it off.
void KnotfallController::AddMoreMoves(int moves) {
    movesCounter += moves;
    Events::DoFireShowViewEvent({Views::GameplayHud});
    Events::DoFireUpdateMoves(movesCounter);
    SetFingerInput(true);
}

// The event carries no level. The mode and index must be in the store by the time the delayed
// Loading reads them.
void KnotfallController::LoadChallengeLevel() {
    DestroyLevel();
    After(0.1f, *this, [this] { Loading(1.5f); });
}

void KnotfallController::LoadBossLevel() {
    DestroyLevel();
    After(0.1f, *this, [this] { Loading(1.5f); });
}

void KnotfallController::QuitChallengLevel() {
    QuitToNormal();
}

void KnotfallController::QuitBossLevel() {
    QuitToNormal();
}

// The stored index of the challenge or boss level is left alone, so quitting does not advance it.
// The normal mode must be stored before Loading reads it.
void KnotfallController::QuitToNormal() {
    DestroyLevel();
    Events::DoFireHideViewEvent();
    DatabaseManager::SetInt(Constants::GAME_MODE, static_cast<int>(GameMode::Normal));
    Loading(0.75f);
}

void KnotfallController::ReloadLevel() {
    // A second request within the quarter second replaces the first. Two pending reloads would
    // each instantiate a level, and levelObj would keep track of only the later one.
    tweenLevelReload.Kill();
    DestroyLevel();
    tweenLevelReload = After(0.25f, *this, [this] {
        // Continuing is what advances the stored index, so reading it again here gives the same
        // level.
        InitLevel();
        // A retry is a fresh attempt: nothing counted in the abandoned one carries over, and
        // the target is counted again from the new instance.
        moveUsed = 0;
        currentAmount = 0;
        targetAmount = 0;
        CountTarget();
    });
}

void KnotfallController::UnloadGame() {
    DestroyLevel();
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // The menu becomes the active scene before the play scene is unloaded, so the active scene is
    // not the one that goes.
    scenes.SetActiveScene(scenes.GetSceneByName(kMenuScene));
    Events::DoFireHideViewEvent();
    StartRoutine([]() -> engine::Routine {
        co_await engine::WaitForSeconds{kUnloadDelay};
        // This component goes with the scene; the completion must not need it.
        engine::Engine::Current().scenes().UnloadSceneAsync(
            kPlaySceneIndex, [] { Events::DoFireShowViewEvent({Views::GameMenu}); });
    }());
}

void KnotfallController::SetFingerInput(bool on) {
    if (touchInput)
        touchInput->SetAllEnabled(on);
}

namespace {

// Constructing this object at program start registers the component together with the function
// that fills it from scene data. The quoted names are the keys in that data, so renaming a member
// must leave them unchanged.
const engine::ComponentRegistration<KnotfallController> registration(
    "KnotfallController", [](KnotfallController& c, const engine::FieldReader& f) {
        c.modesData.resize(f.Count("modesData"));
        for (size_t i = 0; i < c.modesData.size(); ++i) {
            c.modesData[i].levels = f.At("modesData", i).Strings("levels");
        }
        // The list gets its full size before the loop, so the handles passed to Link are not moved
        // by later growth.
        c.camSlotData.resize(f.Count("camSlotData"));
        for (size_t i = 0; i < c.camSlotData.size(); ++i) {
            const engine::FieldReader entry = f.At("camSlotData", i);
            c.camSlotData[i].camDist = entry.Vec3("camDist");
            c.camSlotData[i].camFov = entry.Float("camFov", 60.0f);
            entry.Link("slots", c.camSlotData[i].slots);
        }
    });

}  // namespace
