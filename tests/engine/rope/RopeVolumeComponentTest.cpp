/*
 * Checks that convex trigger volumes wrapped around ropes report what they overlap. The ropes are
 * stepped first, then each gets a volume built from its current particles and a VolumeLog on the
 * same object, and one further step must deliver the enter events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "support/RopeFixture.h"

namespace {

// What a rope hears through its trigger volume, as "<other object>".
class VolumeLog : public engine::Component {
public:
    std::vector<std::string> entered;
    void OnTriggerEnter(engine::Collider& other) override {
        entered.push_back(other.gameObject().name());
    }
};

class RopeVolumeComponentTest : public testing_support::RopeFixture {
protected:
    // The rope check's volume: a convex trigger around the rope's particles.
    VolumeLog& GiveVolume(Rope& rope) {
        auto& volume = rope.actor.gameObject().AddComponent<engine::ConvexCollider>();
        volume.isTrigger = true;
        volume.radius = rope.actor.radius();
        // The points are taken once, at this call, so the ropes have to be stepped into place
        // beforehand.
        volume.SetPoints(rope.actor.ParticlePositions());
        return rope.actor.gameObject().AddComponent<VolumeLog>();
    }
};

TEST_F(RopeVolumeComponentTest, RopeVolumesMeetCrossingRopesAndBoltsInTheNextStep) {
    Rope red = MakeRope("red", {-1, 0.07f, 0}, {1, 0.07f, 0});
    Rope blue = MakeRope("blue", {0, 0.07f, -1}, {0, 0.07f, 1});
    Rope green = MakeRope("green", {-1, 0.07f, 3}, {1, 0.07f, 3});
    // The bolt, at z = 2.9 with radius 0.1, reaches the green rope's line at z = 3, while blue
    // ends at z = 1.
    engine::GameObject& bolt = engine::GameObject::Create("bolt", &root.transform());
    bolt.SetTag("Bolt");
    bolt.transform().SetPosition({0, 0.3f, 2.9f});
    auto& boltBody = bolt.AddComponent<engine::CylinderCollider>();
    boltBody.radius = 0.1f;
    boltBody.height = 0.6f;
    Step(10);

    VolumeLog& redLog = GiveVolume(red);
    VolumeLog& blueLog = GiveVolume(blue);
    VolumeLog& greenLog = GiveVolume(green);
    Step();
    // Comparing whole lists also rejects repeated events and extra neighbours.
    EXPECT_EQ(redLog.entered, std::vector<std::string>{"blue"});
    EXPECT_EQ(blueLog.entered, std::vector<std::string>{"red"});
    EXPECT_EQ(greenLog.entered, std::vector<std::string>{"bolt"}) << "touches only the bolt";
}

}  // namespace
