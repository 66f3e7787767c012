/*
 * Runs one challenge card: it prints the level's numbers, switches between the looks and handles
 * buying and playing. The list calls InitializeLevel first and UpdateCard after it, since the
 * number, price and reward set there feed both button actions. Buying changes the stored state and
 * lets the parent list redraw the cards from storage. Playing hands the mode, reward and level
 * number to the play code through the database, then either fires an event or loads the play
 * scene.
 */
#include "game/features/challengemode/ChallengeModeLevelItem.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameMode.h"
#include "game/core/GameScenes.h"
#include "game/core/LevelProgression.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "game/features/challengemode/ChallengeModeUI.h"
#include "game/features/lives/LivesEvents.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"

using VeskKit::Configurations::Constants;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Database::DatabaseManager;
using VeskKit::UIView::SetText;
using VeskKit::UIView::Views;
namespace EM = VeskKit::Events::EventManager;

namespace {

std::string CoinAmount(int coins) {
    return std::to_string(coins) + " <sprite=0>";
}

}  // namespace

void ChallengeModeLevelItem::Awake() {
    // Finds the list by walking up the hierarchy, so the card has to be created under it;
    // otherwise the handle stays empty and buying skips the refresh.
    challengeModeController = gameObject().GetComponentInParent<ChallengeModeUI>();
}

void ChallengeModeLevelItem::OnEnable() {
    // Reads the best result again, as it may have changed while the card was disabled.
    UpdateTexts();
    for (const auto& button : buyButtons) buttons_.Add(button, [this] { BuyLevel(); });
    for (const auto& button : playButtons) buttons_.Add(button, [this] { PlayLevel(); });
}

void ChallengeModeLevelItem::OnDisable() {
    // Pairs with the Add calls in OnEnable; without it, each new enable would add the listeners
    // once more and one click would act several times.
    buttons_.RemoveAll();
}

void ChallengeModeLevelItem::BuyLevel() {
    // Holding exactly the price is not enough.
    if (!(CurrencyManager::GetCurrency(Currency::Coins) > levelPrice))
        return;
    CurrencyManager::DeductCurrency(Currency::Coins, levelPrice, false);
    // Must precede UpdateLevels below, which redraws this card from the stored state rather than
    // from a value passed to it.
    StoreLevelState(levelNumber, LevelState::Play);
    DatabaseManager::SetInt(Constants::CHALLENGE_MODE_LEVEL_REWARD, levelReward);
    EM::DoFireUpdateCurrencyEvent(Currency::Coins);
    if (ChallengeModeUI* list = challengeModeController.Get())
        list->UpdateLevels();
}

void ChallengeModeLevelItem::PlayLevel() {
    // The life is requested first because the answer decides everything after it: a refusal
    // returns before the mode, reward or level number is written.
    if (!EM::DoFireOnLivesUsedEvent(1)) {
        EM::DoFireShowViewEvent({Views::EmptyAddLife});
        return;
    }
    DatabaseManager::SetInt(Constants::GAME_MODE, static_cast<int>(GameMode::Challenge));
    DatabaseManager::SetInt(Constants::LEVEL_COMPLETE_REWARD, levelReward);
    // The key depends on the mode, so this does not touch the level number kept under another
    // mode's key.
    DatabaseManager::SetInt(LevelKey(GameMode::Challenge), levelNumber);
    // The top view: the challenge screen over a level, or the game menu with its pages.
    EM::DoFireHideViewEvent();
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // More than one scene means a level is already loaded over the menu, so an event is enough.
    // Otherwise the play scene is added and the menu scene stays loaded.
    if (scenes.sceneCount() > 1) {
        EM::DoFireLoadChallengeLevel();  // play replaces the level under the screen
    } else {
        scenes.LoadScene(kPlayScene, engine::LoadSceneMode::Additive);
    }
}

void ChallengeModeLevelItem::UpdateCard(LevelState state) {
    levelState = state;
    // Every look is switched off first, whichever one the template had on, so at most one remains
    // visible.
    for (const auto& look : states) VeskKit::UIView::SetShown(look, false);
    const auto index = static_cast<size_t>(state);
    // A state without an entry in the list leaves the card with no look instead of reading past
    // the end.
    if (index < states.size())
        VeskKit::UIView::SetShown(states[index], true);
}

void ChallengeModeLevelItem::InitializeLevel(int number, int levelUnlockStart,
                                             int nextUnlockThreshold, int price, int reward) {
    levelNumber = number;
    // Uses the same formula as the controller: card 3 with start 10 and threshold 5 opens at 10 +
    // 3 * 5 = 25.
    levelUnlocksAt = levelUnlockStart + number * nextUnlockThreshold;
    levelPrice = price;
    levelReward = reward;
    UpdateTexts();
}

void ChallengeModeLevelItem::UpdateTexts() {
    // Level numbers count from zero, while the label counts from one.
    SetText(txtLevelNo, std::to_string(levelNumber + 1));
    SetText(txtLevelToReach, std::to_string(levelUnlocksAt));
    SetText(txtAmountToUnlock, CoinAmount(levelPrice));
    SetText(txtCompleteReward, CoinAmount(levelReward));
    SetText(txtFailedReward, CoinAmount(levelReward));
    bestMoves = DatabaseManager::GetInt(ChallengeBestMovesKey(levelNumber), 0);
    SetText(txtBestMoves, std::to_string(bestMoves));
}

namespace {
const engine::ComponentRegistration<ChallengeModeLevelItem> registration(
    "ChallengeModeLevelItem", [](ChallengeModeLevelItem& item, const engine::FieldReader& f) {
        f.Link("txtLevelNo", item.txtLevelNo);
        f.Link("txtLevelToReach", item.txtLevelToReach);
        f.Link("txtAmountToUnlock", item.txtAmountToUnlock);
        f.Link("txtCompleteReward", item.txtCompleteReward);
        f.Link("txtFailedReward", item.txtFailedReward);
        f.Link("txtBestMoves", item.txtBestMoves);
        // Limited to the span from 0 to Failed before the cast, because UpdateCard later uses the
        // state as an index.
        item.levelState = static_cast<LevelState>(
            f.IntInRange("levelState", 0, 0, static_cast<int>(LevelState::Failed)));
        f.LinkList("states", item.states);
        f.LinkList("buyButtons", item.buyButtons);
        f.LinkList("playButtons", item.playButtons);
    });
}  // namespace
