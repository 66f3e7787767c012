// Every shipped level comes to rest: opened headless and left alone, every rope of the level sleeps
// within 3 s of the level's start, and again within 3 s of each move of the level's stored
// solution, made by a finger as a player makes it, from when the pin is down in its slot; and the ropes sleep where they hang in
// balance: woken, they stay where they slept. The figures it prints are the rest times of
// bench/README.md:
//
//   build/release/tests/knotfall_game_tests --gtest_filter='*LevelRest*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <glm/geometric.hpp>
#include <span>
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
// A sleeping rope woken and left alone for this long moves no farther than the balance the
// solver puts ropes to sleep in lets it (StillWithin): it slept in balance, not held mid-swing
// or mid-slide, which would take it centimetres.
constexpr double kWokenFor = 0.5;

class LevelRest : public play_testing::PlayFixture,
                  public ::testing::WithParamInterface<play_testing::LevelFile> {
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
    // A rope asleep under a net pull below the solver's sleep acceleration, released from rest,
    // moves at most a t^2 / 2 in t.
    float StillWithin() {
        const float pull = Ropes().front()->solver()->solver().settings().sleepAcceleration;
        return 0.5f * pull * float(kWokenFor * kWokenFor);
    }
    // Wakes every rope (a still particle's velocity set to what it is), leaves them alone for a
    // while and returns the farthest any particle moved.
    float FarthestMoveOnceWoken() {
        std::vector<std::vector<glm::vec3>> before;
        for (engine::RopeActor* actor : Ropes()) {
            engine::rope::Solver& solver = actor->solver()->solver();
            const std::span<const int> particles = solver.SolverIndices(actor->id());
            solver.SetVelocity(particles.front(), solver.Velocity(particles.front()));
            before.push_back(actor->ParticlePositions());
        }
        RunSeconds(kWokenFor);
        float farthest = 0.0f;
        const std::vector<engine::RopeActor*> ropes = Ropes();
        for (size_t r = 0; r < ropes.size() && r < before.size(); ++r) {
            const std::vector<glm::vec3> now = ropes[r]->ParticlePositions();
            for (size_t i = 0; i < now.size() && i < before[r].size(); ++i)
                farthest = std::max(farthest, glm::distance(now[i], before[r][i]));
        }
        return farthest;
    }
};

// One test per level, so that each stays short under the sanitizers.
TEST_P(LevelRest, ComesToRestInBalanceWithin3sOfItsStartAndOfEveryMove) {
    const play_testing::LevelFile& level = GetParam();
    PlayLevel(level.mode, level.index, engine.scenes());
    // The scenes before go at the end of this frame; the level is made once the play scene
    // has loaded it, and its ropes exist from then on.
    RunFrames(1);
    for (int frame = 0; frame < 600 && Ropes().empty(); ++frame) RunFrames(1);
    ASSERT_FALSE(Ropes().empty());
    const double atStart = SecondsToRest(kRestWithin);
    EXPECT_LE(atStart, kRestWithin) << "after its start; awake:" << Awake();
    std::printf("%-32s %zu ropes, start %.2f s", level.file.c_str(), Ropes().size(), atStart);
    if (atStart <= kRestWithin) {
        const float stillWithin = StillWithin();
        const float moved = FarthestMoveOnceWoken();
        EXPECT_LT(moved, stillWithin) << "woken after its start";
        std::printf(" (woken: %.4f)", moved);
    }
    for (const play_testing::Move& move : StoredSolution(level.file)) {
        if (Ropes().empty())
            break;
        Drag(move.pin, move.slot, 0.5);
        // The move is made once the pin is down in its slot.
        for (int frame = 0; frame < 60 && PinNamed(move.pin).IsOnItsWayIn(); ++frame)
            RunFrames(1);
        const double afterMove = SecondsToRest(kRestWithin);
        EXPECT_LE(afterMove, kRestWithin)
            << "after " << move.pin << " -> " << move.slot << "; awake:" << Awake();
        std::printf("  %s->%s %.2f", move.pin.c_str(), move.slot.c_str(), afterMove);
    }
    std::printf("\n");
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelRest, ::testing::ValuesIn(play_testing::EveryLevel()),
                         play_testing::LevelTestName);

}  // namespace
