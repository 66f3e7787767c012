/*
 * Runs the tutorial hand prefab through its looping tween on the fixture's clock, and toggles slow
 * motion on a fresh component. SetUp records the hand's starting position and scale, and ExpectAt
 * measures against them, so the expectations hold wherever the prefab places the hand. The tests
 * then step to known moments of the loop and compare.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/core/CoreEvents.h"
#include "game/features/tutorial/SlowmoToggler.h"
#include "game/features/tutorial/TutorialController.h"
#include "support/EngineFixture.h"

namespace {

class TutorialTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        engine::GameObject* root = engine::Instantiate("pieces/TutorialHand");
        ASSERT_NE(root, nullptr);
        root->transform().SetPosition({1.0f, 0.0f, -1.0f});
        tutorial = root->GetComponent<TutorialController>();
        // A frame of zero length runs Start without using up any of the loop, so the times in the
        // tests count from its beginning.
        RunFrames(1, 0.0);  // Start: the hand at its start, the loop under way
        hand = &tutorial->hand->transform();
        start = tutorial->startPosition->transform().Position();
        rest = hand->LocalScale();
    }
    void ExpectAt(glm::vec3 where, float scale) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(hand->Position()[i], where[i], 1e-4f) << i;
        // The scale argument is an offset from the resting scale, not a factor: 0.15 means rest.x
        // + 0.15.
        EXPECT_NEAR(hand->LocalScale().x, rest.x + scale, 1e-4f);
    }

    TutorialController* tutorial = nullptr;
    engine::Transform* hand = nullptr;
    glm::vec3 start{0.0f}, rest{1.0f};
};

TEST_F(TutorialTest, OneLoopSlidesTwoUnitsLeftInASecondPressesAndGlidesBackInTwo) {
    const glm::vec3 end = start + glm::vec3(-2.0f, 0.0f, 0.0f);
    ExpectAt(start, 0.0f);
    RunSeconds(1.0);
    ExpectAt(end, 0.0f);
    RunSeconds(0.5);
    ExpectAt(end, 0.15f);
    RunSeconds(0.5);
    ExpectAt(start, 0.0f);
    RunSeconds(1.0);
    ExpectAt(end, 0.0f);  // and round again
}

TEST_F(TutorialTest, WinningDuringThePressHidesTheHandAtOnce) {
    // 1.2 s falls inside the press, which lasts from 1.0 to 1.5 s.
    RunSeconds(1.2);
    // No frame runs between the event and the checks, so the hand must be hidden and the tween
    // ended within the call itself.
    VeskKit::Events::EventManager::DoFireTaskComplete();
    EXPECT_FALSE(hand->gameObject().activeSelf());
    EXPECT_FALSE(tutorial->tutTween.IsActive());
}

class SlowmoTogglerTest : public testing_support::EngineFixture {};

TEST_F(SlowmoTogglerTest, SlowsTheClockToAQuarterAndBack) {
    auto& toggler = engine::GameObject::Create("Slowmo").AddComponent<SlowmoToggler>();
    toggler.Slowmo(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    toggler.Slowmo(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
