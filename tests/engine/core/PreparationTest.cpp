#include <gtest/gtest.h>

#include <string>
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

TEST_F(PreparationTest, ALoadingScreenRunsOneJobAFrameInTheOrderQueued) {
    Queue("menu");
    Queue("level");
    // A job may queue more behind those already waiting.
    preparation.Add([this] {
        ran.push_back("sounds");
        Queue("late");
    });
    RunFrames(2);
    EXPECT_TRUE(ran.empty()) << "nothing runs the queue without a loading screen";

    GameObject& loading = GameObject::Create("Loading");
    loading.AddComponent<PreparationRunner>();
    RunFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"menu", "level"}));
    RunFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"menu", "level", "sounds", "late"}));
    EXPECT_EQ(preparation.pending(), 0u);
    EXPECT_EQ(preparation.done(), 4u);

    // Once the loading screen has gone, what is queued waits.
    engine::Destroy(&loading);
    RunFrames(1);
    Queue("after");
    RunFrames(3);
    EXPECT_EQ(preparation.pending(), 1u);
}

}  // namespace
