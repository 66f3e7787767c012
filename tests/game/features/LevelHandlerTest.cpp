/*
 * Feeds made-up finger events to a level handler and counts the resets it fires, read back from
 * the event journal. Each drag is worked out backwards from a wanted world speed through the play
 * camera, so the speed the handler measures can be compared with the speed asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Finger.h"
#include "engine/render/Camera.h"
#include "game/features/level/LevelHandler.h"
#include "kit/events/EventJournal.h"
#include "support/EngineFixture.h"

namespace {

using VeskKit::Events::EventJournal;

// Entries are matched as whole text, so an event with a payload has to be given with its brackets.
int Fired(const std::string& event) {
    const auto recent = EventJournal::Recent();
    return static_cast<int>(std::count(recent.begin(), recent.end(), event));
}

// The play camera over the board and a level handler; fingers are handed to the handler as the
// touch input would, one frame apart.
class LevelHandlerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The journal outlives each test, so entries from an earlier one would otherwise be
        // counted here.
        EventJournal::Clear();
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.transform().SetPosition({0.0f, 8.16f, -3.6f});
        cameraObject.transform().SetLocalEulerAngles({65.0f, 0.0f, 0.0f});
        handler = &engine::GameObject::Create("Level").AddComponent<LevelHandler>();
        RunFrames(1);
    }

    // A finger that moves `speed` world units a second at the handler's reference depth.
    void MoveFingerAt(float speed, int index = 0) {
        const float depth = camera->transform().Position().y;
        const glm::vec2 centre(270.0f, 585.0f);
        const glm::vec3 from = camera->ScreenToWorldPoint({centre, depth});
        // A step along the camera's right keeps the point at the same depth, so the whole distance
        // turns into movement on the screen.
        const glm::vec3 right = camera->transform().Right();
        const glm::vec3 to = from + right * (speed * static_cast<float>(kFrame));
        engine::Finger finger;
        finger.index = index;
        finger.screenPosition = centre;
        handler->HandleFingerDown(finger);
        RunFrames(1);
        finger.screenPosition = glm::vec2(camera->WorldToScreenPoint(to));
        handler->HandleFingerUpdate(finger);
        handler->HandleFingerUp(finger);
    }

    engine::Camera* camera = nullptr;
    LevelHandler* handler = nullptr;
};

TEST_F(LevelHandlerTest, AFingerAtNinetyUnitsASecondSendsThePinBackAndOneJustBelowDoesNot) {
    MoveFingerAt(89.0f);
    EXPECT_NEAR(handler->fingerVelocity, 89.0f, 0.5f);
    EXPECT_EQ(Fired("OnRopeMovementReset"), 0);
    // The journal is not cleared between the two drags, so a count of 1 means that only this one
    // fired. The limit itself counts as too fast.
    MoveFingerAt(90.0f);
    EXPECT_EQ(Fired("OnRopeMovementReset"), 1);
}

TEST_F(LevelHandlerTest, TheHoverFingerAndFingersWhileNoneIsDownAreIgnored) {
    // 200 is far above the limit of 90, so only the finger's index can be what keeps the reset
    // from firing.
    MoveFingerAt(200.0f, engine::Finger::kHoverIndex);
    EXPECT_EQ(Fired("OnRopeMovementReset"), 0) << "the mouse hovering is no drag";
    engine::Finger finger;
    finger.screenPosition = {500.0f, 100.0f};
    // This update comes without a HandleFingerDown before it, so there is no drag for it to
    // continue.
    handler->HandleFingerUpdate(finger);
    EXPECT_EQ(Fired("OnRopeMovementReset"), 0) << "no finger is down";
}

TEST_F(LevelHandlerTest, ALevelThatSetsNothingHasTheDefaultParameters) {
    EXPECT_EQ(handler->moves, 9999);
    EXPECT_EQ(handler->levelReward, 11);
    EXPECT_EQ(handler->slotIndex, 1);
    EXPECT_FALSE(handler->namesSlotSet) << "a normal level stands on its mode's board";
    EXPECT_FLOAT_EQ(handler->time, 180.0f);
}

}  // namespace
