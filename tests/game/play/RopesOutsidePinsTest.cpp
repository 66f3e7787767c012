#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/Shape.h"
#include "engine/rope/Obstacle.h"
#include "engine/rope/RopeActor.h"
#include "game/features/rope/RopeTrigger.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using play_testing::LevelFile;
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

// The level's ropes with their pins, found once when it opens (a search of the scenes every frame
// would cost more than the checks); a piece destroyed on its way off reads as gone.
struct BoardRope {
    engine::Handle<engine::RopeActor> actor;
    std::vector<engine::Handle<PinMovementController>> pins;
};

std::vector<BoardRope> BoardRopes() {
    std::vector<BoardRope> ropes;
    for (engine::RopeActor* rope : engine::FindObjectsOfType<engine::RopeActor>()) {
        BoardRope entry{rope, {}};
        for (PinMovementController* pin :
             rope->gameObject().GetComponentsInChildren<PinMovementController>()) {
            entry.pins.emplace_back(pin);
        }
        ropes.push_back(std::move(entry));
    }
    return ropes;
}

// A rope still on the board with its particles this frame and the box around them.
struct LyingRope {
    const BoardRope* rope;
    std::vector<glm::vec3> line;
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
};

std::vector<LyingRope> LyingRopes(const std::vector<BoardRope>& board) {
    std::vector<LyingRope> ropes;
    for (const BoardRope& rope : board) {
        const engine::RopeActor* actor = rope.actor.Get();
        if (!actor || Cleared(*actor))
            continue;
        LyingRope lying{&rope, actor->ParticlePositions()};
        if (lying.line.empty())
            continue;
        lying.low = lying.high = lying.line.front();
        for (const glm::vec3& p : lying.line) {
            lying.low = glm::min(lying.low, p);
            lying.high = glm::max(lying.high, p);
        }
        ropes.push_back(std::move(lying));
    }
    return ropes;
}

bool Carried(const PinMovementController& pin) {
    return pin.isSelected || pin.isResetting;
}

// Into every pin's body, or only into the bodies of the pins being carried.
enum class Into { EveryPin, CarriedPins };

Sinking DeepestSinking(const std::vector<BoardRope>& board, Into into) {
    Sinking deepest;
    const std::vector<LyingRope> ropes = LyingRopes(board);
    for (const LyingRope& owner : ropes) {
        for (const engine::Handle<PinMovementController>& handle : owner.rope->pins) {
            const PinMovementController* pin = handle.Get();
            if (!pin || (into == Into::CarriedPins && !Carried(*pin)))
                continue;
            const float scale = pin->transform().LocalScale().x;
            const float radius = kPinBodyRadius * scale;
            const float height = kPinBodyHeight * scale;
            const glm::vec3 base = pin->pinHolder->transform().Position();
            const engine::physics::Cylinder body{base, base + glm::vec3(0, height, 0), radius};
            for (const LyingRope& lying : ropes) {
                if (lying.rope == owner.rope)
                    continue;
                const engine::RopeActor& rope = *lying.rope->actor;
                // No point of a rope whose box stays a tube's width clear of the body's can sink
                // into it (the middles of its segments lie inside the box too).
                const float reach = radius + rope.radius();
                if (lying.high.x < base.x - reach || lying.low.x > base.x + reach ||
                    lying.high.z < base.z - reach || lying.low.z > base.z + reach ||
                    lying.high.y < base.y - rope.radius() ||
                    lying.low.y > base.y + height + rope.radius()) {
                    continue;
                }
                const std::vector<glm::vec3>& line = lying.line;
                // The particles, and the middles of the segments between them, which a body
                // lowered onto a rope may otherwise fall between.
                for (size_t i = 0; i < line.size(); ++i) {
                    for (const glm::vec3& p :
                         {line[i],
                          i + 1 < line.size() ? (line[i] + line[i + 1]) * 0.5f : line[i]}) {
                        const float sink =
                            rope.radius() - engine::rope::DistanceTo(body, p).distance;
                        if (sink > deepest.depth) {
                            deepest = {sink, rope.gameObject().name() + " in " +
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
bool Settled(const std::vector<BoardRope>& board) {
    for (const BoardRope& rope : board) {
        for (const engine::Handle<PinMovementController>& handle : rope.pins) {
            const PinMovementController* pin = handle.Get();
            if (pin && pin->gameObject().activeInHierarchy() && Carried(*pin))
                return false;
        }
    }
    return true;
}

// One test per level, so the suite plays the levels side by side.
class RopesOutsidePinsTest : public PlayFixture, public ::testing::WithParamInterface<LevelFile> {};

// Each level played with its stored solution at a player's pace: at no settled frame does a rope
// lie inside a pin that is not its own, at no frame does one sink into the model of the pin
// being carried over it (lifted, carried, sliding or set down), and the solution still wins.
TEST_P(RopesOutsidePinsTest, NoRopeLiesInsideAnotherRopesPinStandingOrCarried) {
    const LevelFile& level = GetParam();
    Play(level.mode, level.index);
    const std::vector<BoardRope> board = BoardRopes();
    ASSERT_FALSE(board.empty());
    Sinking settled;
    Sinking carried;
    int frame = 0;
    const auto deepest = [&](Sinking& worst, Into into) {
        const Sinking now = DeepestSinking(board, into);
        if (now.depth > worst.depth)
            worst = {now.depth, now.where + " at frame " + std::to_string(frame)};
    };
    const auto check = [&] {
        ++frame;
        if (Settled(board))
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

INSTANTIATE_TEST_SUITE_P(EveryLevel, RopesOutsidePinsTest,
                         ::testing::ValuesIn(play_testing::LevelsToPlay()),
                         play_testing::LevelTestName);

}  // namespace
