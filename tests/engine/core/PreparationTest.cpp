#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Preparation.h"
#include "engine/core/PreparationRunner.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Preparation;
using engine::PreparationRunner;

class PreparationTest : public testing_support::EngineFixture {
protected:
    Preparation& preparation = engine.System<Preparation>();
    std::vector<std::string> ran;

    void Queue(const std::string& name) {
        preparation.Add([this, name] { ran.push_back(name); });
    }
};

TEST_F(PreparationTest, ALoadingScreenRunsTheQueueInOrderASliceOfEachFrame) {
    Queue("menu");
    // A job may queue more behind those already waiting.
    preparation.Add([this] {
        ran.push_back("level");
        Queue("late");
        // Its rest, continued ahead of everything queued.
        preparation.Continue([this] { ran.push_back("level rest"); });
    });
    // Longer than a frame's slice: what follows waits for the next frame.
    preparation.Add([this] {
        ran.push_back("sounds");
        std::this_thread::sleep_for(std::chrono::duration<double>(3 * PreparationRunner::kSliceSeconds));
    });
    Queue("glyphs");
    RunFrames(2);
    EXPECT_TRUE(ran.empty()) << "nothing runs the queue without a loading screen";

    GameObject& loading = GameObject::Create("Loading");
    loading.AddComponent<PreparationRunner>();
    RunFrames(1);
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.front(), "menu");
    EXPECT_EQ(std::find(ran.begin(), ran.end(), "glyphs"), ran.end())
        << "the slow job ends its frame's slice";
    RunFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"menu", "level", "level rest", "sounds", "glyphs",
                                             "late"}));
    EXPECT_EQ(preparation.pending(), 0u);
    EXPECT_EQ(preparation.done(), 6u);

    // Once the loading screen has gone, what is queued waits.
    engine::Destroy(&loading);
    RunFrames(1);
    Queue("after");
    RunFrames(3);
    EXPECT_EQ(preparation.pending(), 1u);
}

}  // namespace
