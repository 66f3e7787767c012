// Every shipped level comes to rest: opened headless and left alone, every rope of the level sleeps
// within 3 s of the level's start, and again within 3 s of each move of the level's stored
// solution, made by a finger as a player makes it. The figures it prints are the rest times of
// bench/README.md:
//
//   build/release/tests/knotfall_game_tests --gtest_filter='LevelRest*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <glm/geometric.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using play_testing::StoredSolution;

// The budget of DESIGN.md section 9: every rope asleep within this long.
constexpr double kRestWithin = 3.0;

class LevelRest : public play_testing::PlayFixture {
protected:
    std::vector<engine::RopeActor*> Ropes() {
        std::vector<engine::RopeActor*> ropes;
        for (engine::RopeActor* actor : engine::FindObjectsOfType<engine::RopeActor>()) {
            if (actor->HasRope())
                ropes.push_back(actor);
        }
        return ropes;
    }
    bool AllAsleep() {
        const std::vector<engine::RopeActor*> ropes = Ropes();
        return std::all_of(ropes.begin(), ropes.end(), [](engine::RopeActor* actor) {
            return actor->solver()->solver().IsAsleep(actor->id());
        });
    }
    // Runs frames until every rope sleeps, for at most `limit` seconds; the seconds it took
    // (more than the limit when they did not all sleep).
    double SecondsToRest(double limit) {
        const int most = int(limit / kFrame + 0.5);
        for (int frames = 0; frames <= most; ++frames) {
            if (AllAsleep())
                return frames * kFrame;
            RunFrames(1);
        }
        return limit + kFrame;
    }
    // The ropes still awake, each with its fastest particle.
    std::string Awake() {
        std::ostringstream out;
        for (engine::RopeActor* actor : Ropes()) {
            const engine::rope::Solver& solver = actor->solver()->solver();
            if (solver.IsAsleep(actor->id()))
                continue;
            float fastest = 0.0f;
            for (int p : solver.SolverIndices(actor->id()))
                fastest = std::max(fastest, glm::length(solver.Velocity(p)));
            out << " " << actor->gameObject().name() << " (" << fastest << " units/s)";
        }
        return out.str();
    }
};

TEST_F(LevelRest, EveryShippedLevelComesToRestWithin3sOfItsStartAndOfEveryMove) {
    // The shipped levels, as the play scene lists them per mode.
    RunFrames(1);
    PlayLevel(GameMode::Normal, 0, engine.scenes());
    RunFrames(2);
    KnotfallController* controller = engine::FindObjectOfType<KnotfallController>();
    ASSERT_NE(controller, nullptr);
    struct Level {
        GameMode mode;
        int index;
        std::string asset;
    };
    std::vector<Level> levels;
    for (GameMode mode : {GameMode::Normal, GameMode::Boss, GameMode::Challenge}) {
        const auto& list = controller->modesData.at(size_t(mode)).levels;
        for (size_t i = 0; i < list.size(); ++i) levels.push_back({mode, int(i), list[i]});
    }
    ASSERT_GE(levels.size(), 22u) << "18 normal, 2 boss and 2 challenge levels";

    for (const Level& level : levels) {
        const std::string name =
            std::string(GameModeName(level.mode)) + " " + std::to_string(level.index + 1);
        PlayLevel(level.mode, level.index, engine.scenes());
        // The scenes before go at the end of this frame; the level is made once the play scene
        // has loaded it, and its ropes exist from then on.
        RunFrames(1);
        for (int frame = 0; frame < 600 && Ropes().empty(); ++frame) RunFrames(1);
        ASSERT_FALSE(Ropes().empty()) << name;
        const double atStart = SecondsToRest(kRestWithin);
        EXPECT_LE(atStart, kRestWithin) << name << ", after its start; awake:" << Awake();
        std::printf("%-12s %zu ropes, start %.2f s", name.c_str(), Ropes().size(), atStart);
        for (const play_testing::Move& move : StoredSolution(level.asset + ".json")) {
            if (Ropes().empty())
                break;
            Drag(move.pin, move.slot, 0.5);
            const double afterMove = SecondsToRest(kRestWithin);
            EXPECT_LE(afterMove, kRestWithin) << name << ", after " << move.pin << " -> "
                                              << move.slot << "; awake:" << Awake();
            std::printf("  %s->%s %.2f", move.pin.c_str(), move.slot.c_str(), afterMove);
        }
        std::printf("\n");
    }
}

}  // namespace
