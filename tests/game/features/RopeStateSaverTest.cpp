/*
 * Checks the snapshots that place a level's rope particles and pins when it starts: how their path
 * is built, how they pass through JSON, and how a level takes or refuses one. RopeSaveLoad holds
 * an entry per rope, and the RopeStateSaver on the level matches entries to its ropes by position
 * in the list. Floats are compared by their bits, so neither the text nor the start of the level
 * may round them. The level tests change static state, namely the mode in play and the resource
 * root, which TearDown puts back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "game/core/KnotfallController.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/RopeStateSaver.h"
#include "support/TemporaryDirectory.h"
#include "tests/game/features/SkinsFixture.h"

namespace {

// Stricter than ==, since 0.0 and -0.0 differ here. A vec3 is three floats without padding, so no
// stray bytes enter the comparison.
bool SameBits(const glm::vec3& a, const glm::vec3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(RopeStateSaverPathTest, ABoardsSnapshotIsNamedAfterTheModeInPlayAndTheBoard) {
    EXPECT_EQ(RopeStateSaver::SnapshotPath(false, GameMode::Boss, "Level 3"),
              "LevelsData/Boss/Level 3");
    EXPECT_EQ(RopeStateSaver::SnapshotPath(false, GameMode::Normal, "Level 12"),
              "LevelsData/Normal/Level 12");
    // With the first argument true the mode plays no part: Boss is passed, yet the path has no
    // mode folder.
    EXPECT_EQ(RopeStateSaver::SnapshotPath(true, GameMode::Boss, "Preview Board"),
              "CollectionView/Preview Board");
}

TEST(RopeSaveLoadTest, ASnapshotReadsBackBitForBitAndABadOneNamesThePlace) {
    RopeSaveLoad snapshot;
    // Some of these values suffer when too few digits are written: 1/3 printed as 0.333333 reads
    // back as a different float.
    snapshot.ropeStateData.push_back(
        {{{0.1f, 1.0f / 3.0f, -2.7182817f}, {1e-7f, 0.0f, 5.5f}}, {{0.0f, -9.81f, 0.0f}, {}}, {{1, 0, 2}}});
    std::string error;
    const auto back = RopeSaveLoad::Parse(snapshot.ToJsonText(), error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->ropeStateData.size(), 1u);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_TRUE(SameBits(back->ropeStateData[0].positions[k], snapshot.ropeStateData[0].positions[k]));
        EXPECT_TRUE(SameBits(back->ropeStateData[0].velocities[k], snapshot.ropeStateData[0].velocities[k]));
    }
    struct Case {
        const char* text;
        const char* error;
    };
    // The error starts with the path of the offending value, counted from 0. Reading stops at the
    // first problem: the entry with only positions lacks pinsPos as well, but only velocities is
    // reported.
    for (const Case c : {Case{"[]", "/ropeStateData: expected a list of rope states"},
                         Case{R"({"ropeStateData": [{"positions": [[1, 2]], "velocities": [], "pinsPos": []}]})",
                              "/ropeStateData/0/positions/0: expected [x, y, z], numbers a float can hold"},
                         // Past the float range: read, it would write back as something else.
                         Case{R"({"ropeStateData": [{"positions": [[0, 0.1, -6.4e38]], "velocities": [], "pinsPos": []}]})",
                              "/ropeStateData/0/positions/0: expected [x, y, z], numbers a float can hold"},
                         Case{R"({"ropeStateData": [{"positions": []}]})",
                              "/ropeStateData/0/velocities: missing"},
                         Case{"{", "not JSON"}}) {
        // The same string serves all the cases, so a failed Parse must replace the old text and
        // not add to it.
        EXPECT_FALSE(RopeSaveLoad::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

class RopeStateSaverTest : public skins_testing::SkinsFixture {
protected:
    void TearDown() override {
        KnotfallController::CurrentMode = GameMode::Normal;
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        // Comes after the root is put back, so that assets cached from a temporary copy are not
        // handed to the next test.
        engine::Resources::Clear();
        SkinsFixture::TearDown();
    }
    // Level `number` of `mode` made as the play controller makes it, then started (its Start
    // runs with the first frame, before any physics step when no time has passed).
    engine::GameObject& OpenLevel(GameMode mode, int number) {
        // Set before the level starts, because the mode is part of the path under which its
        // snapshot is looked up.
        KnotfallController::CurrentMode = mode;
        engine::GameObject* level = engine::Instantiate(
            "levels/" + std::string(GameModeName(mode)) + "/Level " + std::to_string(number));
        EXPECT_NE(level, nullptr);
        // The snapshot is named after the board, so the name must be in place before the frame
        // that runs Start. That frame takes 0 seconds, which keeps physics from moving the
        // particles before they are compared.
        level->SetName("Level " + std::to_string(number));
        RunFrames(1, 0.0);
        return *level;
    }
};

TEST_F(RopeStateSaverTest, ALevelWithASnapshotStartsWithItsParticlesWhereTheSnapshotPutsThem) {
    const auto snapshot = RopeSaveLoad::Load("LevelsData/Boss/Level 2");
    ASSERT_TRUE(snapshot) << "the boss levels ship with snapshots";
    engine::GameObject& level = OpenLevel(GameMode::Boss, 2);
    auto* saver = level.GetComponent<RopeStateSaver>();
    ASSERT_NE(saver, nullptr);
    // The loop indexes both lists with one counter, so their sizes must agree before it starts.
    ASSERT_EQ(saver->ropeData.size(), snapshot->ropeStateData.size());
    for (size_t i = 0; i < saver->ropeData.size(); ++i) {
        engine::RopeActor* actor = saver->ropeData[i].actor.Get();
        const auto& expected = snapshot->ropeStateData[i];
        // Particle k of a rope sits at slot indices[k] of the solver, which has its own numbering;
        // the snapshot counts from 0 within each rope.
        const auto indices = actor->solverIndices();
        ASSERT_EQ(indices.size(), expected.positions.size());
        const auto& solver = actor->solver()->solver();
        for (size_t k = 0; k < indices.size(); ++k) {
            EXPECT_TRUE(SameBits(solver.Position(indices[k]), expected.positions[k])) << i << "/" << k;
            EXPECT_TRUE(SameBits(solver.Velocity(indices[k]), expected.velocities[k])) << i << "/" << k;
        }
        for (size_t k = 0; k < expected.pinsPos.size(); ++k)
            EXPECT_TRUE(SameBits(saver->ropeData[i].pins[k]->transform().Position(), expected.pinsPos[k]));
    }
}

TEST_F(RopeStateSaverTest, ASnapshotThatDoesNotFitItsLevelIsReportedAndLeavesTheLevelAsAuthored) {
    // A copy of the assets whose snapshot of normal level 4 has one particle too many.
    testing_support::TemporaryDirectory dir;
    std::filesystem::copy(KNOTFALL_ASSETS_DIR, dir.path(), std::filesystem::copy_options::recursive);
    auto snapshot = RopeSaveLoad::Load("LevelsData/Normal/Level 4");
    ASSERT_TRUE(snapshot);
    // Rope 1 is spoiled and rope 0 left fitting, so that a snapshot applied rope by rope until the
    // first misfit would be caught at the end of the test.
    snapshot->ropeStateData[1].positions.push_back({0, 1, 0});
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the level reads it.
    std::ofstream(dir.path() / "LevelsData/Normal/Level 4.json") << snapshot->ToJsonText();
    engine::Resources::SetRoot(dir.path());
    // Without this, a snapshot already cached from the real assets could be used instead of the
    // altered copy.
    engine::Resources::Clear();

    // Has to exist before the level opens, since the error is logged while the level starts.
    engine::LogCapture log;
    engine::GameObject& level = OpenLevel(GameMode::Normal, 4);
    EXPECT_TRUE(log.Contains("LevelsData/Normal/Level 4.json: rope 1"));
    EXPECT_TRUE(log.Contains("the board keeps its authored set-up"));
    // One error for the whole snapshot, not one per rope or particle.
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const auto& e) { return e.type == engine::LogType::Error; }),
              1);
    // Nothing of it was written: the first rope is where the level lays it, not where the
    // snapshot says.
    auto* saver = level.GetComponent<RopeStateSaver>();
    engine::RopeActor* first = saver->ropeData[0].actor.Get();
    const auto& solver = first->solver()->solver();
    // Rope 0 fits its entry, so matching bits here would mean that it was written before rope 1
    // was found not to fit.
    EXPECT_FALSE(SameBits(solver.Position(first->solverIndices()[3]),
                          snapshot->ropeStateData[0].positions[3]));
}

}  // namespace
