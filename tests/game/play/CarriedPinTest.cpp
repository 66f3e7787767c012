#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using play_testing::PlayFixture;

class CarriedPinTest : public PlayFixture {};

// Level 10's orange pin carried from the left edge of the board to the right one, over the purple
// and cyan ropes, let go over a taken slot (it slides home, fast at first), and carried into its
// own slot: at every frame, lifted, carried, sliding home and lowered, its rope's tube ends on the
// pin's rope point, the pin's model carries that point on top of it, and the rope's own end is on
// that point too (while the finger drags the pin, at most the finger's last frame of motion
// behind it, as the ropes are stepped before the drag).
TEST_F(CarriedPinTest, TheCarriedRopeEndsOnItsPinAtEveryFrame) {
    Play(GameMode::Normal, 9);
    PinMovementController& pin = PinNamed("Orange B");
    auto* rope = pin.gameObject().GetComponentInParent<engine::RopeActor>();
    ASSERT_NE(rope, nullptr);
    auto* tube = rope->GetComponent<engine::RopeExtrudedRenderer>();
    ASSERT_NE(tube, nullptr);
    ASSERT_EQ(rope->endAttachment.Get(), pin.ropePoint.Get()) << "Orange B holds the rope's end";
    const engine::Transform& point = pin.ropePoint->transform();
    const engine::Transform& model = pin.pinHolder->transform();
    // Where the rope point sits on the model, in the model's own frame (the held pin also grows).
    const glm::vec3 pointOnModel = model.InverseTransformPoint(point.Position());

    int frames = 0;
    float highest = 0.0f;  // of the model
    glm::vec3 lastPosition = pin.transform().Position();
    const auto check = [&] {
        ++frames;
        const glm::vec3 position = pin.transform().Position();
        const float fingerMotion = pin.isSelected ? glm::distance(position, lastPosition) : 0.0f;
        lastPosition = position;
        const std::vector<glm::vec3> particles = rope->ParticlePositions();
        ASSERT_FALSE(particles.empty());
        EXPECT_LE(glm::distance(particles.back(), point.Position()), fingerMotion + 1e-4f)
            << "frame " << frames << (pin.isResetting ? ", sliding or set down" : "");
        ASSERT_FALSE(tube->centreLine().empty());
        EXPECT_LT(glm::distance(tube->centreLine().back(), point.Position()), 1e-4f)
            << "frame " << frames;
        EXPECT_LT(glm::distance(model.InverseTransformPoint(point.Position()), pointOnModel), 1e-4f)
            << "frame " << frames;
        highest = std::max(highest, model.Position().y);
    };
    const glm::vec3 home = pin.transform().Position();
    Drag("Orange B", "C3", 0.8, check);
    Watch(0.2, check);
    Drag("Orange B", "A3", 0.8, check);
    Watch(0.5, check);
    EXPECT_GT(highest, pin.liftOffset - 1e-3f) << "the model rises with the rope point";
    EXPECT_LT(glm::distance(pin.transform().Position(), home), 1e-3f);
    EXPECT_NEAR(model.Position().y, 0.0f, 1e-4f) << "set down again";
}

// Let go over a taken slot, the pin slides home; picked up again on the way, it is the finger's
// again and can be carried into a free slot for a move.
TEST_F(CarriedPinTest, APinPickedUpOnItsWayHomeCanStillBeMoved) {
    Play(GameMode::Normal, 9);
    PinMovementController& pin = PinNamed("Orange B");
    Drag("Orange B", "C3", 0.3);
    RunFrames(2);
    ASSERT_TRUE(pin.isResetting) << "sliding home";
    Drag("Orange B", "B2", 0.3);
    RunSeconds(0.5);
    EXPECT_FALSE(pin.isResetting);
    EXPECT_EQ(pin.currentSlot.Get(), &SlotNamed("B2"));
    EXPECT_LT(glm::distance(pin.transform().Position(), SlotNamed("B2").transform().Position()),
              1e-3f);
}

}  // namespace
