/*
 * Registers the two start-up scenes and opens either one ahead of the first frame.
 */
#include "monetization/startup/StartupScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "monetization/services/ServiceSettings.h"

void RegisterStartupScenes(engine::SceneManager& scenes) {
    scenes.RegisterTemplate(kSplashScene, kSplashSceneIndex, "scenes/Splash");
    scenes.RegisterTemplate(kLoadingStageScene, kLoadingStageSceneIndex, "scenes/AdsTest");
}

void OpenSplashScene(engine::Engine& engine) {
    engine.scenes().LoadScene(kSplashScene);
    engine.scenes().EndOfFrame();
}

void OpenAdTestScreen(engine::Engine& engine) {
    // Set before the load, so that the scene's components find the flag already up when they
    // start.
    engine.System<Services>().adTestScreen = true;
    engine.scenes().LoadScene(kLoadingStageScene);
    engine.scenes().EndOfFrame();
}
