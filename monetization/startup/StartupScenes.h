#pragma once
// The start-up scenes, in the order a run opens them:
//
//   "Splash"   (build index 0) assets/scenes/Splash.json: SplashController with its progress bar;
//              starts the ads, fills the bar over 5 s, waits for ByteBrew when online, reports
//              the user properties and opens "AdsTest"
//   "AdsTest"  (build index 3) assets/scenes/AdsTest.json: the loading stage, LoadingController,
//              which checks Firebase, takes the remote configuration and opens "Gameplay"
//
// --level and scripts take the fast path that opens "Gameplay" directly; --start ads-test opens
// "AdsTest" with the developer's ad test screen over it (AdTestScript.h).

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

inline constexpr const char* kSplashScene = "Splash";
inline constexpr int kSplashSceneIndex = 0;
inline constexpr const char* kLoadingStageScene = "AdsTest";
inline constexpr int kLoadingStageSceneIndex = 3;
// The menu scene the loading stage ends on (registered by the game).
inline constexpr const char* kGameScene = "Gameplay";

void RegisterStartupScenes(engine::SceneManager& scenes);

// Opens the splash now, so that the first frame already runs in it.
void OpenSplashScene(engine::Engine& engine);
// Opens "AdsTest" now with the ad test screen shown and the loading stage held behind it.
void OpenAdTestScreen(engine::Engine& engine);
