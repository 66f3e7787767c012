/*
 * Checks when a rope's tube mesh is rebuilt, using the mesh's revision number, which grows with
 * each rebuild. A step rebuilds the tube while the rope moves, the renderer is enabled and frames
 * are being presented; otherwise the revision must stand still. Tests therefore note the revision,
 * change one condition, step, and compare. The tube is drawn through a MeshRenderer on the same
 * object, and a missing one is reported in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "support/RopeFixture.h"

namespace {

class RopeRendererComponentTest : public testing_support::RopeFixture {};

TEST_F(RopeRendererComponentTest, RebuildsEveryFrameWhileEnabledAndStopsWhenDisabled) {
    Rope rope = MakeRope("red", {-1, 0.1f, 0}, {1, 0.1f, 0});
    engine::GameObject& go = rope.actor.gameObject();
    auto& meshRenderer = go.AddComponent<engine::MeshRenderer>();
    auto& tube = go.AddComponent<engine::RopeExtrudedRenderer>();
    tube.thickness = 2.0f;
    EXPECT_TRUE(meshRenderer.worldSpace);
    // The MeshRenderer points at the tube's own mesh object, so rebuilt geometry reaches it
    // without being assigned again.
    EXPECT_EQ(meshRenderer.mesh.get(), &tube.mesh());

    Step();
    const uint64_t first = tube.mesh().revision;
    ASSERT_FALSE(tube.mesh().positions.empty());
    // Thickness 2 doubles the rope's radius: the level tube is 4 radii (0.28) high.
    float low = 1e9f;
    float high = -1e9f;
    for (const glm::vec3& p : tube.mesh().positions) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    EXPECT_NEAR(high - low, 0.28f, 0.02f);
    Step();
    EXPECT_GT(tube.mesh().revision, first) << "rebuilt each frame";

    // Frames nobody looks at (a headless game) build no tube; the next one looked at does.
    auto& renderer = engine.System<engine::RenderSystem>();
    renderer.SetPresenting(false);
    const uint64_t unwatched = tube.mesh().revision;
    Step(3);
    EXPECT_EQ(tube.mesh().revision, unwatched) << "not rebuilt while unwatched";
    renderer.SetPresenting(true);
    Step();
    EXPECT_GT(tube.mesh().revision, unwatched);

    tube.SetEnabled(false);
    // Disabling the tube switches the MeshRenderer off too; otherwise the last tube built would
    // stay on screen, frozen.
    EXPECT_FALSE(meshRenderer.enabled()) << "not drawn";
    const uint64_t frozen = tube.mesh().revision;
    Step(3);
    EXPECT_EQ(tube.mesh().revision, frozen) << "not rebuilt";

    tube.SetEnabled(true);
    EXPECT_TRUE(meshRenderer.enabled());
    Step();
    EXPECT_GT(tube.mesh().revision, frozen);

    // A deactivated rope object keeps its renderers' switches for when it comes back.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_TRUE(meshRenderer.enabled());
    rope.actor.SetEnabled(false);
    Step();
    // With its actor disabled the rope is gone, and the next step empties the mesh instead of
    // leaving the old tube in place.
    EXPECT_TRUE(tube.mesh().positions.empty()) << "no rope, no tube";
}

TEST_F(RopeRendererComponentTest, ARopeAtRestKeepsItsTubeUntilItMovesOrItsLookChanges) {
    Rope rope = MakeRope("red", {-1, 0.1f, 0}, {1, 0.1f, 0});
    engine::GameObject& go = rope.actor.gameObject();
    go.AddComponent<engine::MeshRenderer>();
    auto& tube = go.AddComponent<engine::RopeExtrudedRenderer>();
    // The rope has to come to rest first, because while it still moves each step builds a new tube
    // and the revision would not hold.
    RunSeconds(3.0);  // settled on the board, put to rest
    const uint64_t resting = tube.mesh().revision;
    Step(5);
    EXPECT_EQ(tube.mesh().revision, resting) << "nothing moved: the same tube";

    tube.thickness = 1.5f;
    Step();
    EXPECT_GT(tube.mesh().revision, resting) << "a new thickness is a new tube";
    const uint64_t thicker = tube.mesh().revision;
    // Moving an attachment wakes the resting rope, and one step is enough to show it.
    rope.end.transform().SetPosition({1.0f, 0.5f, 0.5f});
    Step();
    EXPECT_GT(tube.mesh().revision, thicker) << "the rope moved";
}

TEST_F(RopeRendererComponentTest, WithoutAMeshRendererSaysSo) {
    engine::LogCapture log;
    engine::GameObject::Create("bare").AddComponent<engine::RopeExtrudedRenderer>();
    EXPECT_TRUE(log.Contains("RopeExtrudedRenderer on 'bare': needs a MeshRenderer"));
}

}  // namespace
