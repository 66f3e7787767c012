#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Shape.h"
#include "engine/rope/Obstacle.h"
#include "engine/rope/RopeActor.h"
#include "game/features/rope/RopeTrigger.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using play_testing::PlayFixture;

// A pin's body as the player sees it: the model's cylinder, standing on its holder.
constexpr float kPinBodyRadius = 0.18f;
constexpr float kPinBodyHeight = 0.35f;
// How far a rope's tube may sink into a pin's body and still read as lying against it.
constexpr float kVisibleSink = 0.02f;

struct LevelFile {
    GameMode mode;
    int index;
    std::string file;  // under the assets folder
};

// A level test's name in the listing ends with its file.
void PrintTo(const LevelFile& level, std::ostream* out) { *out << level.file; }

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

// A rope still on the board, its particles taken once per frame with the box around them.
struct LyingRope {
    engine::RopeActor* actor;
    std::vector<glm::vec3> line;
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
};

std::vector<LyingRope> LyingRopes() {
    std::vector<LyingRope> ropes;
    for (engine::RopeActor* rope : engine::FindObjectsOfType<engine::RopeActor>()) {
        if (Cleared(*rope))
            continue;
        LyingRope lying{rope, rope->ParticlePositions()};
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

Sinking DeepestSinking() {
    Sinking deepest;
    const std::vector<LyingRope> ropes = LyingRopes();
    for (const LyingRope& owner : ropes) {
        for (PinMovementController* pin :
             owner.actor->gameObject().GetComponentsInChildren<PinMovementController>()) {
            const glm::vec3 base = pin->pinHolder->transform().Position();
            const engine::physics::Cylinder body{base, base + glm::vec3(0, kPinBodyHeight, 0),
                                                 kPinBodyRadius};
            for (const LyingRope& rope : ropes) {
                if (rope.actor == owner.actor)
                    continue;
                // No point of a rope whose box stays a tube's width clear of the body's can sink
                // into it (the middles of its segments lie inside the box too).
                const float reach = kPinBodyRadius + rope.actor->radius();
                if (rope.high.x < base.x - reach || rope.low.x > base.x + reach ||
                    rope.high.z < base.z - reach || rope.low.z > base.z + reach ||
                    rope.high.y < base.y - rope.actor->radius() ||
                    rope.low.y > base.y + kPinBodyHeight + rope.actor->radius()) {
                    continue;
                }
                const std::vector<glm::vec3>& line = rope.line;
                // The particles, and the middles of the segments between them, which a body
                // lowered onto a rope may otherwise fall between.
                for (size_t i = 0; i < line.size(); ++i) {
                    for (const glm::vec3& p :
                         {line[i],
                          i + 1 < line.size() ? (line[i] + line[i + 1]) * 0.5f : line[i]}) {
                        const float sink =
                            rope.actor->radius() - engine::rope::DistanceTo(body, p).distance;
                        if (sink > deepest.depth) {
                            deepest = {sink, rope.actor->gameObject().name() + " in " +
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
        if (pin->gameObject().activeInHierarchy() && (pin->isSelected || pin->isResetting))
            return false;
    }
    return true;
}

// One test per level, so the suite plays the levels side by side.
class RopesOutsidePinsTest : public PlayFixture, public ::testing::WithParamInterface<LevelFile> {};

// Each level played with its stored solution at a player's pace: at no settled frame does a rope
// lie inside a pin that is not its own, and the solution still wins.
TEST_P(RopesOutsidePinsTest, NoRopeLiesInsideAnotherRopesPinAtAnySettledFrame) {
    const LevelFile& level = GetParam();
    Play(level.mode, level.index);
    Sinking worst;
    int frame = 0;
    const auto check = [&] {
        ++frame;
        if (!Settled())
            return;
        const Sinking now = DeepestSinking();
        if (now.depth > worst.depth)
            worst = {now.depth, now.where + " at frame " + std::to_string(frame)};
    };
    check();
    for (const play_testing::Move& move : play_testing::StoredSolution(level.file)) {
        Drag(move.pin, move.slot, 0.5, check);
        Watch(1.5, check);
    }
    Watch(1.0, check);
    EXPECT_LE(worst.depth, kVisibleSink) << worst.where;
    std::printf("%s: deepest %.3f (%s)\n", level.file.c_str(), worst.depth,
                worst.where.c_str());
    KnotfallController* controller = engine::FindObjectOfType<KnotfallController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->currentAmount, controller->targetAmount) << "the solution wins";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RopesOutsidePinsTest, ::testing::ValuesIn(EveryLevel()),
                         [](const ::testing::TestParamInfo<LevelFile>& param) {
                             return std::string(GameModeName(param.param.mode)) +
                                    std::to_string(param.param.index + 1);
                         });

}  // namespace
