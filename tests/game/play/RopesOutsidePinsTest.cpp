#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>

#include "engine/physics/Shape.h"
#include "engine/rope/Obstacle.h"
#include "engine/rope/RopeActor.h"
#include "game/features/rope/RopeTrigger.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using play_testing::PlayFixture;

// A pin's body as the player sees it: the model's cylinder, standing on its holder (raised with
// it while the pin is carried), at the pin's scale.
constexpr float kPinBodyRadius = 0.18f;
constexpr float kPinBodyHeight = 0.35f;
// How far a rope's tube may sink into a pin's body and still read as lying against it.
constexpr float kVisibleSink = 0.02f;
// The same for a carried pin's model: a frame may catch a rope lying against the foot of a pin
// that starts to rise, or a rope meeting the carried model's underside before it is sent back
// under it.
constexpr float kVisibleSinkWhileCarried = 0.03f;

struct LevelFile {
    GameMode mode;
    int index;
    std::string file;  // under the assets folder
};

std::vector<LevelFile> EveryLevel() {
    std::vector<LevelFile> levels;
    for (const GameMode mode : {GameMode::Normal, GameMode::Boss, GameMode::Challenge}) {
        const std::string folder = "levels/" + std::string(GameModeName(mode));
        for (int n = 1; std::filesystem::exists(std::string(KNOTFALL_ASSETS_DIR) + "/" + folder +
                                                "/Level " + std::to_string(n) + ".json");
             ++n) {
            levels.push_back({mode, n - 1, folder + "/Level " + std::to_string(n) + ".json"});
        }
    }
    return levels;
}

bool Cleared(const engine::RopeActor& rope) {
    const RopeTrigger* trigger = rope.GetComponent<RopeTrigger>();
    return !rope.gameObject().activeInHierarchy() || (trigger && trigger->IsCleared());
}

// The deepest that any rope's tube sinks into the body of a pin it is not attached to, over
// the ropes and pins still on the board (a rope on its way off is not lying anywhere).
struct Sinking {
    float depth = 0.0f;
    std::string where;
};

bool Carried(const PinMovementController& pin) {
    return pin.isSelected || pin.isResetting;
}

// Into every pin's body, or only into the bodies of the pins being carried.
enum class Into { EveryPin, CarriedPins };

Sinking DeepestSinking(Into into) {
    Sinking deepest;
    std::vector<engine::RopeActor*> ropes;
    for (engine::RopeActor* rope : engine::FindObjectsOfType<engine::RopeActor>()) {
        if (!Cleared(*rope))
            ropes.push_back(rope);
    }
    for (engine::RopeActor* owner : ropes) {
        for (PinMovementController* pin :
             owner->gameObject().GetComponentsInChildren<PinMovementController>()) {
            if (into == Into::CarriedPins && !Carried(*pin))
                continue;
            const float scale = pin->transform().LocalScale().x;
            const glm::vec3 base = pin->pinHolder->transform().Position();
            const engine::physics::Cylinder body{
                base, base + glm::vec3(0, kPinBodyHeight * scale, 0), kPinBodyRadius * scale};
            for (engine::RopeActor* rope : ropes) {
                if (rope == owner)
                    continue;
                const std::vector<glm::vec3> line = rope->ParticlePositions();
                // The particles, and the middles of the segments between them, which a body
                // lowered onto a rope may otherwise fall between.
                for (size_t i = 0; i < line.size(); ++i) {
                    for (const glm::vec3& p :
                         {line[i],
                          i + 1 < line.size() ? (line[i] + line[i + 1]) * 0.5f : line[i]}) {
                        const float sink =
                            rope->radius() - engine::rope::DistanceTo(body, p).distance;
                        if (sink > deepest.depth) {
                            deepest = {sink, rope->gameObject().name() + " in " +
                                                 pin->gameObject().name()};
                        }
                    }
                }
            }
        }
    }
    return deepest;
}

// Settled: no pin is held or on its way into a slot.
bool Settled() {
    for (PinMovementController* pin : engine::FindObjectsOfType<PinMovementController>()) {
        if (pin->gameObject().activeInHierarchy() && Carried(*pin))
            return false;
    }
    return true;
}

class RopesOutsidePinsTest : public PlayFixture {};

// Every level played with its stored solution at a player's pace: at no settled frame does a rope
// lie inside a pin that is not its own, at no frame does one sink into the model of the pin
// being carried over it (lifted, carried, sliding or set down), and the solution still wins.
TEST_F(RopesOutsidePinsTest, NoRopeLiesInsideAnotherRopesPinStandingOrCarried) {
    const std::vector<LevelFile> levels = EveryLevel();
    ASSERT_FALSE(levels.empty());
    for (const LevelFile& level : levels) {
        SCOPED_TRACE(level.file);
        Play(level.mode, level.index);
        Sinking settled;
        Sinking carried;
        int frame = 0;
        const auto deepest = [&frame](Sinking& worst, Into into) {
            const Sinking now = DeepestSinking(into);
            if (now.depth > worst.depth)
                worst = {now.depth, now.where + " at frame " + std::to_string(frame)};
        };
        const auto check = [&] {
            ++frame;
            if (Settled())
                deepest(settled, Into::EveryPin);
            else
                deepest(carried, Into::CarriedPins);
        };
        check();
        for (const play_testing::Move& move : play_testing::StoredSolution(level.file)) {
            Drag(move.pin, move.slot, 0.5, check);
            Watch(1.5, check);
        }
        Watch(1.0, check);
        EXPECT_LE(settled.depth, kVisibleSink) << settled.where;
        EXPECT_LE(carried.depth, kVisibleSinkWhileCarried) << carried.where;
        std::printf("%s: deepest %.3f (%s), into a carried pin %.3f (%s)\n", level.file.c_str(),
                    settled.depth, settled.where.c_str(), carried.depth, carried.where.c_str());
        KnotfallController* controller = engine::FindObjectOfType<KnotfallController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->currentAmount, controller->targetAmount) << "the solution wins";
    }
}

}  // namespace
