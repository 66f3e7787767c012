/*
 * Builds the challenge cards from the table and keeps each one showing its stored level state.
 * Awake loads the table, Start creates the cards, and a later enable only refreshes them. The
 * stored states are shared with ChallengeModeController, which applies the same opening rule, so
 * either side may open a level first and the other simply reads the result. A card that has been
 * bought calls back into UpdateLevels.
 */
#include "game/features/challengemode/ChallengeModeUI.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "game/features/challengemode/ChallengeModeController.h"
#include "game/features/challengemode/ChallengeModeLevelItem.h"
#include "game/features/challengemode/LevelState.h"
#include "kit/database/GlobalPrefs.h"

using Orvane::Tools::GlobalPrefs;

void ChallengeModeUI::Awake() {
    levelsEconomy = LoadLevelEconomy();
}

void ChallengeModeUI::OnEnable() {
    normalModeLevelReached = GlobalPrefs::NormalModeCurrentLevel();
    // On the first enable Start has not made the cards yet, so there is nothing to refresh.
    if (!levels.empty())
        UpdateLevels();
}

void ChallengeModeUI::Start() {
    GenerateLevels();
}

void ChallengeModeUI::GenerateLevels() {
    // Removes earlier cards first, so generating twice does not double the list.
    ClearLevels();
    levelUnlockingStart = ChallengeModeController::LevelUnlockAt(0);
    // The step is the distance between the first two unlock numbers, for example 15 - 10 = 5, so a
    // threshold authored on the controller reaches the cards too.
    levelUnlockThreshold = ChallengeModeController::LevelUnlockAt(1) - levelUnlockingStart;
    engine::GameObject* container = levelsContainer.Get();
    if (!container)
        return;
    for (size_t i = 0; i < levelsEconomy.size(); ++i) {
        engine::GameObject* card = engine::Instantiate(levelItemTemplate, &container->transform());
        ChallengeModeLevelItem* item =
            card ? card->GetComponent<ChallengeModeLevelItem>() : nullptr;
        if (!item) {
            // Destroys the object that lacks the card component, so no stray entry stays in the
            // container; cards made before it are kept.
            if (card)
                engine::Destroy(card);
            return;  // a broken card template: one report is enough
        }
        card->SetName("Level : " + std::to_string(i + 1));
        levels.emplace_back(item);
        levelItem = item;
        item->InitializeLevel(static_cast<int>(i), levelUnlockingStart, levelUnlockThreshold,
                              levelsEconomy[i].price, levelsEconomy[i].reward);
        item->UpdateCard(item->levelState);
        const LevelState stored = StoredLevelState(static_cast<int>(i));
        levelState = static_cast<int>(stored);
        // Shows the stored state as it is; opening newly reached levels is left to UpdateLevels.
        item->UpdateCard(stored);
    }
}

void ChallengeModeUI::UpdateLevels() {
    for (const auto& handle : levels) {
        ChallengeModeLevelItem* item = handle.Get();
        if (!item)
            continue;
        // The unlock number is a display number and the reached level an index, hence the minus
        // one: a card that opens at 15 needs index 14. Only Locked levels are changed, so bought
        // ones keep their state.
        if (StoredLevelState(item->levelNumber) == LevelState::Locked &&
            normalModeLevelReached >= item->levelUnlocksAt - 1) {
            StoreLevelState(item->levelNumber, LevelState::Purchasable);
        }
        const LevelState stored = StoredLevelState(item->levelNumber);
        levelState = static_cast<int>(stored);
        item->UpdateCard(stored);
    }
}

void ChallengeModeUI::ClearLevels() {
    for (const auto& handle : levels) {
        // Destroys the whole card object, not just the component; a card that is already gone is
        // skipped.
        if (ChallengeModeLevelItem* item = handle.Get())
            engine::Destroy(&item->gameObject());
    }
    levels.clear();
}

void ChallengeModeUI::NormalLevelComplete() {
    // Counts on from the value read at the last enable, not from a fresh read of the stored level.
    normalModeLevelReached += 1;
    GlobalPrefs::SetNormalModeCurrentLevel(normalModeLevelReached);
    UpdateLevels();
}

namespace {
const engine::ComponentRegistration<ChallengeModeUI> registration(
    "ChallengeModeUI", [](ChallengeModeUI& list, const engine::FieldReader& f) {
        list.levelItemTemplate = f.String("levelItemTemplate", list.levelItemTemplate);
        f.Link("levelsContainer", list.levelsContainer);
    });
}  // namespace
