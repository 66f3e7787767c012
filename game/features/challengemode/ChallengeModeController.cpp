/*
 * Decides which challenge levels are open and when the challenge offer appears, from the stored
 * level states and the player's progress in the normal levels. The static calls go to the instance
 * registered in Awake; without one, both checks do nothing, LevelUnlockAt uses the default numbers
 * and LevelReward returns no value. CheckAvailableLevels has to run before CheckLevelOffer,
 * because the offer relies on the count left in _availableLevels, which starts at zero.
 */
#include "game/features/challengemode/ChallengeModeController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FindObjects.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "game/features/challengemode/LevelState.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/uiview/ViewEvents.h"

using Orvane::Tools::GlobalPrefs;
using VeskKit::Configurations::Constants;
using VeskKit::Database::DatabaseManager;
namespace EM = VeskKit::Events::EventManager;

namespace {

engine::SceneInstance<ChallengeModeController> instance;

}  // namespace

void ChallengeModeController::Awake() {
    instance.Register(*this);
    levelsEconomy = LoadLevelEconomy();
}

void ChallengeModeController::OnDestroy() {
    instance.Unregister(*this);
}

ChallengeModeController* ChallengeModeController::Find() {
    return instance.Get();
}

void ChallengeModeController::CheckAvailableLevels() {
    if (ChallengeModeController* challenge = Find())
        challenge->AvailableLevels();
}

void ChallengeModeController::CheckLevelOffer() {
    if (ChallengeModeController* challenge = Find())
        challenge->CheckOffer();
}

int ChallengeModeController::LevelUnlockAt(int levelNumber) {
    if (const ChallengeModeController* challenge = Find())
        return challenge->levelUnlockingStart + levelNumber * challenge->levelUnlockThreshold;
    // Keeps unlock numbers available without a controller: level 2 gives 10 + 2 * 5 = 20.
    return kLevelUnlockingStart + levelNumber * kLevelUnlockThreshold;
}

std::optional<int> ChallengeModeController::LevelReward(int levelNumber) {
    const ChallengeModeController* challenge = Find();
    // The negative test comes before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (!challenge || levelNumber < 0 ||
        levelNumber >= static_cast<int>(challenge->levelsEconomy.size()))
        return std::nullopt;
    return challenge->levelsEconomy[static_cast<size_t>(levelNumber)].reward;
}

int ChallengeModeController::AvailableLevels() {
    _currentNormalModeLevel = GlobalPrefs::NormalModeCurrentLevel();
    int count = 0;
    for (int n = 0; n < static_cast<int>(levelsEconomy.size()); ++n) {
        // The unlock number is a display number; the index is one less.
        const int opensAtIndex = levelUnlockingStart + n * levelUnlockThreshold - 1;
        // Promotes Locked levels only, so one already bought or played is not put back to
        // Purchasable. With the defaults, n = 1 opens at index 10 + 5 - 1 = 14.
        if (StoredLevelState(n) == LevelState::Locked && _currentNormalModeLevel >= opensAtIndex)
            StoreLevelState(n, LevelState::Purchasable);
        // Read again after the possible promotion, so a level opened just now counts in this same
        // pass.
        const LevelState state = StoredLevelState(n);
        _levelState = static_cast<int>(state);
        if (IsAvailable(state))
            ++count;
    }
    _availableLevels = count;
    EM::DoFireCheckChallengeLevel(count);
    return count;
}

void ChallengeModeController::CheckOffer() {
    const int repeat = GlobalPrefs::RepeatLevels();
    // A repeat value of 1 or more takes the place of the normal level index in the comparison
    // below.
    const int level = repeat >= 1 ? repeat : GlobalPrefs::NormalModeCurrentLevel();
    const int shown = DatabaseManager::GetInt(Constants::CHALLENGE_OFFER_SHOW_LEVEL, 0);
    // The threshold moves with the number of offers already shown: after two, it is 12 + 2 * 5 =
    // 22.
    _offerShowLevel = firstOfferShowLevel + shown * levelUnlockThreshold;
    if (level < _offerShowLevel || _availableLevels <= 0)
        return;
    // Reached only when the offer is really shown; the early return above leaves the counter
    // alone, so a due offer stays due.
    DatabaseManager::SetInt(Constants::CHALLENGE_OFFER_SHOW_LEVEL, shown + 1);
    EM::DoFireShowViewEvent({VeskKit::UIView::Views::ChallengeOffer});
}

namespace {
const engine::ComponentRegistration<ChallengeModeController> registration(
    "ChallengeModeController", [](ChallengeModeController& c, const engine::FieldReader& f) {
        c.firstOfferShowLevel = f.Int("firstOfferShowLevel", c.firstOfferShowLevel);
        c.levelUnlockingStart = f.Int("levelUnlockingStart", c.levelUnlockingStart);
        c.levelUnlockThreshold = f.Int("levelUnlockThreshold", c.levelUnlockThreshold);
    });
}  // namespace
