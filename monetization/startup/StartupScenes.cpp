#include "monetization/startup/StartupScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

void RegisterStartupScenes(engine::SceneManager& scenes) {
    scenes.RegisterTemplate(kSplashScene, kSplashSceneIndex, "scenes/Splash");
    scenes.RegisterTemplate(kLoadingStageScene, kLoadingStageSceneIndex, "scenes/AdsTest");
}

void OpenSplashScene(engine::Engine& engine) {
    engine.scenes().LoadScene(kSplashScene);
    engine.scenes().EndOfFrame();
}
