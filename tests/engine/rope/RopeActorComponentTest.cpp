/*
 * Runs rope actors through a live solver and checks what ties the two together. The ends of a rope
 * follow their attachment objects, its rest length comes from those attachments, an authored value
 * or a cursor, and contacts found by the solver lead back to actors. Most checks change a
 * transform, component or switch and then call Step, which lets the solver take the change in. The
 * last tests follow a rope's lifetime: it exists while its actor is active with a solver above it
 * and both attachments set.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/rope/RopeCursor.h"
#include "support/RopeFixture.h"

namespace {

using engine::RopeActor;

class RopeActorComponentTest : public testing_support::RopeFixture {};

// The tolerance bounds the straight-line distance between the points, not each axis, and a failure
// prints the actual position next to the label.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const char* what) {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(RopeActorComponentTest, EndsFollowTheirMovingAttachments) {
    Rope rope = MakeRope("red", {-1, 0.2f, 0}, {1, 0.2f, 0});
    ASSERT_TRUE(rope.actor.HasRope());
    EXPECT_EQ(rope.actor.solver(), &solver);
    EXPECT_FALSE(rope.actor.id().IsNull());
    ExpectNear(StartParticle(rope.actor), {-1, 0.2f, 0}, 1e-5f, "laid from the start");
    ExpectNear(EndParticle(rope.actor), {1, 0.2f, 0}, 1e-5f, "to the end");

    // Both ends move before every step, the start along z to 0.5 and the end along x to 1.5, so an
    // attachment that lagged one step behind would be about 0.05 off, far beyond the 1e-4
    // tolerance.
    for (int i = 1; i <= 10; ++i) {
        rope.start.transform().SetPosition({-1, 0.2f, 0.05f * i});
        rope.end.transform().SetPosition({1 + 0.05f * i, 0.4f, 0});
        Step();
        ExpectNear(StartParticle(rope.actor), rope.start.transform().Position(), 1e-4f, "start");
        ExpectNear(EndParticle(rope.actor), rope.end.transform().Position(), 1e-4f, "end");
    }
    // The pin's rope point is moved through its parent, as a dragged pin moves it.
    rope.end.transform().SetParent(&rope.start.transform());
    // Only the start object is moved here. The end is its child and is carried along, so the check
    // compares against the end's world position.
    rope.start.transform().SetPosition({0, 0.2f, 1});
    Step();
    ExpectNear(EndParticle(rope.actor), rope.end.transform().Position(), 1e-4f, "child");
}

TEST_F(RopeActorComponentTest, RestLengthFromAttachmentsOrAuthoredAndCurrentLength) {
    Rope slackened = MakeRope("slack", {-1, 0.1f, 0}, {1, 0.1f, 0});
    // The attachments are 2 apart and the default slack adds 0.1, giving 2.1.
    EXPECT_NEAR(slackened.actor.restLength(), 2.1f, 1e-5f) << "distance plus the default slack";
    EXPECT_NEAR(slackened.actor.CalculateLength(), 2.1f, 0.01f) << "laid as an arc of that length";

    Rope authored = MakeRope("authored", {-1, 0.1f, 1}, {1, 0.1f, 1}, 3.0f);
    EXPECT_NEAR(authored.actor.restLength(), 3.0f, 1e-5f);
    Step(30);
    EXPECT_NEAR(authored.actor.CalculateLength(), 3.0f, 0.05f) << "a slack rope keeps its length";

    // Pulled far apart, the current length follows the ends and the rest length stays.
    authored.end.transform().SetPosition({4, 0.1f, 1});
    Step(30);
    EXPECT_NEAR(authored.actor.restLength(), 3.0f, 1e-5f);
    // The ends are now 5 apart, from x -1 to x 4, so a rope still attached at both must measure
    // about 5 although its rest length is 3.
    EXPECT_GT(authored.actor.CalculateLength(), 4.9f);
    EXPECT_EQ(authored.actor.ParticlePositions().size(), authored.actor.solverIndices().size());
}

TEST_F(RopeActorComponentTest, CursorChangesTheLengthOfTheRopeOnItsObject) {
    Rope rope = MakeRope("red", {-1, 0.1f, 0}, {1, 0.1f, 0});
    auto& cursor = rope.actor.gameObject().AddComponent<engine::RopeCursor>();
    const size_t before = rope.actor.solverIndices().size();

    EXPECT_TRUE(cursor.ChangeLength(3.5f));
    // The rest length changes as soon as the cursor is called, while the particle count is
    // compared only after a step.
    EXPECT_FLOAT_EQ(rope.actor.restLength(), 3.5f);
    Step();
    EXPECT_GT(rope.actor.solverIndices().size(), before) << "particles inserted at the cursor";
    ExpectNear(EndParticle(rope.actor), {1, 0.1f, 0}, 1e-4f, "ends stay attached");

    EXPECT_TRUE(cursor.ChangeLength(1.5f));
    Step();
    EXPECT_LT(rope.actor.solverIndices().size(), before);
    // A length of zero is refused: the call returns false and the rope keeps its 1.5.
    EXPECT_FALSE(cursor.ChangeLength(0.0f));
    EXPECT_FLOAT_EQ(rope.actor.restLength(), 1.5f);

    // A cursor on an object without a rope has nothing to change and returns false.
    auto& lone = engine::GameObject::Create("no rope").AddComponent<engine::RopeCursor>();
    EXPECT_FALSE(lone.ChangeLength(2.0f));
}

TEST_F(RopeActorComponentTest, CrossingRopesReportContactsLeadingToBothActors) {
    Rope red = MakeRope("red", {-1, 0.3f, 0}, {1, 0.3f, 0});
    Rope blue = MakeRope("blue", {0, 0.3f, -1}, {0, 0.3f, 1});
    // This rope lies at z 3, two units beyond the nearest end of the blue one, so it must not turn
    // up among the touching pairs.
    MakeRope("apart", {-1, 0.3f, 3}, {1, 0.3f, 3});
    std::set<std::pair<const RopeActor*, const RopeActor*>> touching;
    int calls = 0;
    solver.OnParticleCollision.Add([&](engine::RopeSolver& s) {
        ++calls;
        EXPECT_EQ(&s, &solver);
        // A contact names two simplices, not particles. The simplex list turns each into a
        // particle index, which ActorOf then maps to the actor owning it.
        const auto simplices = s.solver().Simplices();
        for (const auto& contact : s.solver().ParticleContacts()) {
            const RopeActor* a = s.ActorOf(simplices[size_t(contact.simplexA)]);
            const RopeActor* b = s.ActorOf(simplices[size_t(contact.simplexB)]);
            ASSERT_TRUE(a && b);
            // Contacts of a rope with itself are skipped. Ordering the two pointers with minmax
            // makes red-blue and blue-red the same entry, so the set holds one pair however many
            // contacts there are.
            if (a != b)
                touching.insert(std::minmax(a, b));
        }
    });
    Step(20);
    // The event fires once per step, so 20 steps give 20 calls.
    EXPECT_EQ(calls, 20);
    EXPECT_EQ(touching, (std::set<std::pair<const RopeActor*, const RopeActor*>>{
                            std::minmax<const RopeActor*>(&red.actor, &blue.actor)}));
    // Indices just outside the range on either side, -1 and the capacity itself, give no actor.
    EXPECT_EQ(solver.ActorOf(-1), nullptr);
    EXPECT_EQ(solver.ActorOf(solver.solver().ParticleCapacity()), nullptr);
}

TEST_F(RopeActorComponentTest, DeactivatedRopeLeavesTheSolverAndComesBackAsANewRope) {
    Rope red = MakeRope("red", {-1, 0.3f, 0}, {1, 0.3f, 0});
    Rope blue = MakeRope("blue", {0, 0.3f, -1}, {0, 0.3f, 1});
    // The id and a particle index are noted now, because the actor's index list is empty once it
    // is deactivated.
    const engine::rope::RopeId first = red.actor.id();
    const int particle = red.actor.solverIndices()[3];
    size_t contacts = 0;
    solver.OnParticleCollision.Add(
        [&](engine::RopeSolver& s) { contacts = s.solver().ParticleContacts().size(); });
    Step(10);
    EXPECT_GT(contacts, 0u);

    red.actor.gameObject().SetActive(false);
    EXPECT_FALSE(solver.solver().IsValid(first));
    EXPECT_FALSE(red.actor.HasRope());
    EXPECT_TRUE(red.actor.solverIndices().empty());
    EXPECT_EQ(red.actor.CalculateLength(), 0.0f);
    Step(2);
    EXPECT_EQ(contacts, 0u) << "a cleared rope no longer collides";
    EXPECT_EQ(solver.ActorOf(particle), nullptr);

    red.actor.gameObject().SetActive(true);
    ASSERT_TRUE(red.actor.HasRope());
    // Reactivating does not revive the old rope: the actor gets a new id, so ids kept from before
    // must not be used again.
    EXPECT_NE(red.actor.id(), first);
    EXPECT_EQ(solver.ActorOf(red.actor.solverIndices()[0]), &red.actor);
    engine::Destroy(&blue.actor.gameObject());
    // The id is read between Destroy and Step, while the actor can still be asked; the rope is
    // looked up after the step.
    const auto blueId = blue.actor.id();
    Step();
    EXPECT_FALSE(solver.solver().IsValid(blueId)) << "destroyed with its object";
}

TEST_F(RopeActorComponentTest, RopeMadeAtStartWhenTheSolverComesLaterAndErrorsNamed) {
    engine::GameObject& loose = engine::GameObject::Create("loose");
    // The object stays inactive until both attachments are set. An actor added to an active object
    // under a solver looks for its attachments at once, as the broken one below shows.
    loose.SetActive(false);
    engine::GameObject& a = engine::GameObject::Create("a", &loose.transform());
    engine::GameObject& b = engine::GameObject::Create("b", &loose.transform());
    b.transform().SetPosition({1, 0.1f, 0});
    auto& actor = loose.AddComponent<RopeActor>();
    actor.startAttachment = &a;
    actor.endAttachment = &b;
    loose.SetActive(true);
    EXPECT_FALSE(actor.HasRope()) << "no solver above it yet";
    loose.transform().SetParent(&root.transform());
    Step();
    EXPECT_TRUE(actor.HasRope()) << "made at Start";

    // Already running when a solver is added above it.
    engine::GameObject& board = engine::GameObject::Create("board");
    engine::GameObject& late = engine::GameObject::Create("late", &board.transform());
    late.transform().SetPosition({0, 0.1f, 2});
    auto& lateActor = late.AddComponent<RopeActor>();
    lateActor.startAttachment = &a;
    lateActor.endAttachment = &late;
    Step();
    EXPECT_FALSE(lateActor.HasRope());
    auto& lateSolver = board.AddComponent<engine::RopeSolver>();
    // Adding the solver is enough for the running actor below it to find it, with no step in
    // between.
    EXPECT_EQ(lateActor.solver(), &lateSolver);

    // The capture starts before the component is added, since the error is logged during
    // AddComponent.
    engine::LogCapture log;
    engine::GameObject& broken = engine::GameObject::Create("broken", &root.transform());
    auto& unattached = broken.AddComponent<RopeActor>();
    EXPECT_FALSE(unattached.HasRope());
    EXPECT_TRUE(log.Contains("RopeActor on 'broken': needs both a startAttachment"));
    EXPECT_FLOAT_EQ(unattached.radius(), 0.07f) << "the authored radius without a rope";
}

}  // namespace
