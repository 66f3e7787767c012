#include "game/core/GameScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/LevelProgression.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"
#include "monetization/ads/AdsManager.h"

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.RegisterTemplate(kMenuScene, kMenuSceneIndex, "scenes/Gameplay");
    scenes.RegisterTemplate(kPlayScene, kPlaySceneIndex, "scenes/Knotfall");
}

void OpenMenuScene(engine::Engine& engine) {
    // The start-up stages will start the ads; until they exist, the run does.
    AdsManager::Instance().Initialize();
    engine.scenes().LoadScene(kMenuScene);
    // Applied at once rather than at the end of the first frame: whatever the run builds next
    // (the window's demo board) goes into the menu scene instead of a scene about to be unloaded.
    engine.scenes().EndOfFrame();
}

void StartPlay(engine::SceneManager& scenes) {
    scenes.LoadScene(kMenuScene, engine::LoadSceneMode::Single);
    scenes.LoadScene(kPlayScene, engine::LoadSceneMode::Additive);
}

void PlayLevel(GameMode mode, int index, engine::SceneManager& scenes) {
    using VeskKit::Database::DatabaseManager;
    DatabaseManager::SetInt(VeskKit::Configurations::Constants::GAME_MODE, static_cast<int>(mode));
    DatabaseManager::SetInt(LevelKey(mode), index);
    StartPlay(scenes);
}
