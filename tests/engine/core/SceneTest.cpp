/*
 * Checks how scenes are loaded, kept and unloaded, and when listeners are told. Requests are made
 * between frames and take effect when a frame is run, so each test compares the state before and
 * after stepping. Two registered scenes, each building one root object, serve both tests, and a
 * listener notes the names of unloaded scenes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;

class SceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine.scenes().Register("Menu", 1, [](engine::Scene&) { GameObject::Create("MenuRoot"); });
        engine.scenes().Register("Play", 2, [](engine::Scene&) { GameObject::Create("PlayRoot"); });
        unloadedToken = engine.scenes().AddSceneUnloaded(
            [this](engine::Scene& s) { unloaded.push_back(s.name()); });
    }
    // The engine outlives this fixture's members: stop listening before they go.
    void TearDown() override { engine.scenes().RemoveSceneUnloaded(unloadedToken); }

    std::vector<std::string> unloaded;
    // Identifies the listener, which captures this fixture, so that it can be removed.
    int unloadedToken = 0;
};

TEST_F(SceneTest, SingleAndAdditiveLoadsTakeEffectAtTheEndOfTheFrame) {
    auto& scenes = engine.scenes();
    GameObject& survivor = GameObject::Create("Survivor");
    // Exempts the object from the single load below, which destroys Stray.
    scenes.DontDestroyOnLoad(survivor);
    engine::Handle<GameObject> stray = &GameObject::Create("Stray");

    scenes.LoadScene("Menu");
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Untitled");
    RunFrames(1);
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Menu");
    EXPECT_FALSE(stray) << "a single load unloads the scenes before it";
    EXPECT_NE(scenes.Find("Survivor"), nullptr);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Untitled"}));

    scenes.LoadScene("Play", LoadSceneMode::Additive);
    RunFrames(1);
    EXPECT_EQ(scenes.sceneCount(), 2u);
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Menu") << "additive loads keep the active scene";
    EXPECT_EQ(scenes.GetSceneByName("Play")->Find("PlayRoot")->scene()->name(), "Play");

    // The count staying at 2 shows that nothing was unloaded for the unknown name.
    scenes.LoadScene("Nowhere");  // reported, ignored
    RunFrames(1);
    EXPECT_EQ(scenes.sceneCount(), 2u);
}

TEST_F(SceneTest, AsyncUnloadNotifiesThenCompletesAFrameLater) {
    auto& scenes = engine.scenes();
    scenes.LoadScene("Menu");
    RunFrames(1);
    scenes.LoadScene("Play", LoadSceneMode::Additive);
    RunFrames(1);
    engine::Handle<GameObject> playRoot = scenes.Find("PlayRoot");
    // Without a live object here, the empty handle after the unload would prove nothing.
    ASSERT_TRUE(playRoot);
    // Forgets "Untitled", unloaded by the first load.
    unloaded.clear();
    bool completed = false;
    // The 2 is the number Play was registered with.
    scenes.UnloadSceneAsync(2, [&] { completed = true; });
    RunFrames(1);
    EXPECT_FALSE(playRoot);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Play"}));
    EXPECT_FALSE(completed);
    RunFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(scenes.sceneCount(), 1u);

    // The single load that follows unloads Menu, which would be added to the list if the listener
    // were still there. TearDown passes the same token again.
    scenes.RemoveSceneUnloaded(unloadedToken);
    scenes.LoadScene("Play", LoadSceneMode::Single);
    RunFrames(1);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Play"})) << "removed listeners hear nothing";
}

}  // namespace
