// How each loading controller leaves the loading stage when Firebase's dependencies are not
// available (no remote configuration set up): LoadingViewController on its 6 to 8 s timer,
// LoadingController after its 6 s limit and the 1 s that follows every ending.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "monetization/startup/LoadingStage.h"
#include "monetization/startup/StartupScenes.h"
#include "tests/monetization/support/AdsRun.h"
#include "tests/monetization/support/RemoteConfigSnapshot.h"

namespace {

struct Case {
    const char* name;
    bool viewController;
    double earliest, latest;  // seconds after the stage starts that "Gameplay" may open
    const char* logged;
};

TEST(LoadingStageTest, WithoutFirebaseEachControllerStillOpensTheGameOnTime) {
    const Case cases[] = {
        {"LoadingViewController", true, 6.0, 8.0,
         "Could not resolve all Firebase dependencies: UnavailableMissing"},
        {"LoadingController", false, 6.95, 7.1, "Firebase timeout, loading default values"},
    };
    const monetization_testing::RemoteConfigSnapshot holder;
    const std::filesystem::path assets = engine::Resources::Root();
    engine::Resources::SetRoot(std::string(KNOTFALL_TEST_DATA_DIR) + "/startup");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        monetization_testing::AdsRun run;
        run.settings().remoteConfigAddress.clear();
        run.engine.scenes().RegisterTemplate(kGameScene, 1, "scenes/Gameplay");
        engine::LogCapture log;
        engine::GameObject& stage = engine::GameObject::Create("Loading");
        if (c.viewController)
            stage.AddComponent<LoadingViewController>();
        else
            stage.AddComponent<LoadingController>();
        const double start = run.clock.Now();
        double opened = -1.0;
        for (int frame = 0; frame < 60 * 10 && opened < 0.0; ++frame) {
            run.Frames(1);
            if (run.engine.scenes().GetActiveScene() && run.engine.scenes().GetActiveScene()->name() == kGameScene)
                opened = run.clock.Now() - start;
        }
        EXPECT_GE(opened, c.earliest);
        EXPECT_LE(opened, c.latest);
        EXPECT_TRUE(log.Contains(c.logged));
    }
    engine::Resources::SetRoot(assets);
}

}  // namespace
