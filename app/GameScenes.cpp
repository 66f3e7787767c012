#include "app/GameScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "monetization/ads/AdsManager.h"

namespace {

constexpr const char* kMenuScene = "Gameplay";
constexpr int kMenuSceneIndex = 2;  // after the splash and the ads test scene

}  // namespace

void RegisterGameScenes(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.scenes();
    if (!scenes.IsRegistered(kMenuScene))
        scenes.RegisterTemplate(kMenuScene, kMenuSceneIndex, "scenes/Gameplay");
}

void OpenMenuScene(engine::Engine& engine) {
    RegisterGameScenes(engine);
    // The start-up stages will start the ads; until they exist, the run does.
    AdsManager::Instance().Initialize();
    engine.scenes().LoadScene(kMenuScene);
    // Applied at once rather than at the end of the first frame: whatever the run builds next
    // (the window's demo board) goes into the menu scene instead of a scene about to be unloaded.
    engine.scenes().EndOfFrame();
}
