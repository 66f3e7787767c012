// The rope solver's fixed step on boards like the game's (bolts, crossing ropes of about 40
// particles, one pin moving), and Bullet's soft-body ropes doing the same work in the same run.
//
// Bullet's ropes (btSoftBodyHelpers-style node chains) collide with rigid bodies only: soft-body
// collision in Bullet works on faces or clusters, which a rope has none of, so ropes pass
// through each other there. The like-for-like comparison is therefore ours with rope–rope
// contacts off against Bullet; ours with contacts on is measured beside it.
#include <benchmark/benchmark.h>

#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/rope/RopePath.h"
#include "engine/rope/Solver.h"

namespace {

using engine::rope::RopeEnd;
using engine::rope::RopeId;
using engine::rope::Solver;
using engine::rope::SolverSettings;

// The game's fixed step, as the engine sets it.
constexpr float kStep = engine::TimeState{}.fixedDeltaTime;
constexpr float kRadius = 0.07f;
constexpr float kParticleMass = 0.05f;
constexpr int kParticles = 40;
constexpr float kRopeLength = 1.5f * kRadius * float(kParticles - 1);  // nominal spacing
constexpr float kBoltRadius = 0.12f;
constexpr float kBoltHeight = 0.5f;
// Moving pins circle their slots at this speed, in units per second.
constexpr float kPinSpeed = 3.0f;
constexpr float kPinCircle = 0.4f;

// A board as plain data, built the same way for both solvers.
struct RopeLayout {
    glm::vec3 start, end;
};
struct BoardLayout {
    std::vector<RopeLayout> ropes;
    std::vector<glm::vec3> bolts;  // base centres; bolts stand kBoltHeight tall
};

// Half the ropes run along x, half along z, so that every rope crosses several others; the
// z-ropes are pinned higher and settle over the x-ropes, and bolts stand between them.
BoardLayout MakeBoard(int ropes) {
    BoardLayout board;
    const int alongX = (ropes + 1) / 2;
    const int alongZ = ropes - alongX;
    const float span = 3.6f;  // end to end; the ropes are longer, so they have slack
    for (int i = 0; i < alongX; ++i) {
        const float z = -1.6f + 3.2f * (float(i) + 0.5f) / float(alongX);
        board.ropes.push_back({{-span / 2, 0.15f, z}, {span / 2, 0.15f, z + 0.2f}});
    }
    for (int i = 0; i < alongZ; ++i) {
        const float x = -1.6f + 3.2f * (float(i) + 0.5f) / float(alongZ);
        const float lift = 0.3f + 0.05f * float(i % 3);
        board.ropes.push_back({{x, lift, -span / 2}, {x + 0.2f, lift, span / 2}});
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            board.bolts.push_back({-1.2f + 1.2f * float(i) + 0.1f, 0.0f, -0.9f + 1.8f * float(j)});
        }
    }
    return board;
}

std::vector<glm::vec3> InitialParticles(const RopeLayout& rope) {
    return engine::rope::Resample(
        engine::rope::RopeLayout(std::vector<glm::vec3>{rope.start, rope.end}, kRopeLength,
                                 glm::vec3(0, 1, 0)),
        kParticles);
}

// Where the start pin of rope `rope` is at `step`; the ropes' pins circle out of phase.
glm::vec3 PinAt(const glm::vec3& slot, int step, int rope) {
    const float angle = float(step) * kStep * kPinSpeed / kPinCircle + 0.7f * float(rope);
    return slot + kPinCircle * glm::vec3(std::sin(angle), 0.0f, 1.0f - std::cos(angle));
}

// The `moving` argument: how many ropes have their start pin circling; kAllMoving for every rope,
// so that none can sleep and both solvers do the whole of the work.
constexpr int kAllMoving = 0;
int MovingPins(int64_t argument, const BoardLayout& layout) {
    return argument == kAllMoving ? int(layout.ropes.size()) : int(argument);
}

// --- Ours ---------------------------------------------------------------------------------

struct OurBoard {
    Solver solver;
    std::vector<RopeId> ropes;
    std::vector<glm::vec3> slots;  // the start slots of the ropes whose pins move
    int step = 0;

    OurBoard(const BoardLayout& board, bool contacts, int moving) {
        solver.settings().particleCollisions = contacts;
        for (const glm::vec3& base : board.bolts) {
            solver.AddObstacle(
                engine::physics::Cylinder{base, base + glm::vec3(0, kBoltHeight, 0), kBoltRadius});
        }
        for (const RopeLayout& layout : board.ropes) {
            engine::rope::RopeDef def;
            def.path = InitialParticles(layout);
            def.restLength = kRopeLength;
            def.radius = kRadius;
            def.particleMass = kParticleMass;
            ropes.push_back(solver.CreateRope(def));
        }
        for (int r = 0; r < moving; ++r) slots.push_back(board.ropes[size_t(r)].start);
    }
    void Step() {
        for (size_t r = 0; r < slots.size(); ++r)
            solver.Attach(ropes[r], RopeEnd::Start, PinAt(slots[r], step, int(r)));
        ++step;
        solver.Step(kStep);
    }
};

// The measured step, apart from the settling steps before it, so that callgrind can count it
// alone: --toggle-collect='*TimedStep*'.
template <class Board>
[[gnu::noinline]] void TimedStep(Board& board) {
    board.Step();
}

void BM_RopeSolverStep(benchmark::State& state) {
    const BoardLayout layout = MakeBoard(int(state.range(0)));
    OurBoard board(layout, state.range(1) != 0, MovingPins(state.range(2), layout));
    for (int i = 0; i < 100; ++i) board.Step();  // settle into a tangle first
    size_t contacts = 0;
    size_t asleep = 0;
    for (auto _ : state) {
        TimedStep(board);
        contacts += board.solver.ParticleContacts().size();
        asleep += size_t(std::count_if(board.ropes.begin(), board.ropes.end(),
                                       [&](RopeId rope) { return board.solver.IsAsleep(rope); }));
    }
    state.counters["particles"] = double(layout.ropes.size() * kParticles);
    state.counters["contacts"] = double(contacts) / double(state.iterations());
    // Ropes skipped by the last step because they rest undisturbed.
    state.counters["asleep"] = double(asleep) / double(state.iterations());
    float lowest = 1e9f;
    for (const engine::rope::ParticleState& p : board.solver.Particles()) {
        if (p.radius > 0.0f)
            lowest = std::min(lowest, p.position.y);
    }
    // A sanity check that the ropes lie on the board rather than through it.
    state.counters["lowestY"] = lowest;
}
BENCHMARK(BM_RopeSolverStep)
    ->ArgNames({"ropes", "contacts", "moving"})
    ->ArgsProduct({{6, 12, 20}, {1, 0}, {1, kAllMoving}})
    ->Unit(benchmark::kMicrosecond);

// --- Bullet -------------------------------------------------------------------------------

btVector3 Bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

struct BulletBoard {
    btSoftBodyRigidBodyCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
    btSoftRigidDynamicsWorld world{&dispatcher, &broadphase, &constraintSolver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btSoftBody*> ropes;  // owned by the world once added; deleted here
    std::vector<glm::vec3> slots;    // the start slots of the ropes whose pins move
    int substeps;
    int step = 0;

    BulletBoard(const BoardLayout& layout, int substeps_, int iterations, int moving)
        : substeps(substeps_) {
        const SolverSettings ours;
        world.setGravity(Bt(ours.gravity));
        btSoftBodyWorldInfo& info = world.getWorldInfo();
        info.m_gravity = Bt(ours.gravity);
        info.m_broadphase = &broadphase;
        info.m_dispatcher = &dispatcher;
        info.air_density = 0;
        info.m_sparsesdf.Initialize();

        AddStatic(std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0), glm::vec3(0));
        for (const glm::vec3& base : layout.bolts) {
            AddStatic(std::make_unique<btCylinderShape>(
                          btVector3(kBoltRadius, kBoltHeight / 2, kBoltRadius)),
                      base + glm::vec3(0, kBoltHeight / 2, 0));
        }
        for (const RopeLayout& rope : layout.ropes) {
            const std::vector<glm::vec3> points = InitialParticles(rope);
            std::vector<btVector3> x;
            std::vector<btScalar> m(points.size(), kParticleMass);
            for (const glm::vec3& p : points) x.push_back(Bt(p));
            m.front() = 0;  // pinned ends
            m.back() = 0;
            auto* body = new btSoftBody(&info, int(x.size()), x.data(), m.data());
            for (int k = 0; k + 1 < int(x.size()); ++k) body->appendLink(k, k + 1);
            // The same work as our bending triples: a link across every pair of segments.
            btSoftBody::Material* bend = body->appendMaterial();
            bend->m_kLST = 0.1f;
            body->generateBendingConstraints(2, bend);
            body->m_cfg.piterations = iterations;
            body->m_cfg.kDP = ours.damping * kStep / float(substeps);
            body->m_cfg.kDF = ours.dynamicFriction;
            body->m_cfg.collisions = btSoftBody::fCollision::SDF_RS;
            body->getCollisionShape()->setMargin(kRadius);
            world.addSoftBody(body);
            ropes.push_back(body);
        }
        for (int r = 0; r < moving; ++r) slots.push_back(layout.ropes[size_t(r)].start);
    }
    ~BulletBoard() {
        for (btSoftBody* rope : ropes) {
            world.removeSoftBody(rope);
            delete rope;
        }
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }
    void AddStatic(std::unique_ptr<btCollisionShape> shape, const glm::vec3& at) {
        btTransform transform;
        transform.setIdentity();
        transform.setOrigin(Bt(at));
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
        info.m_startWorldTransform = transform;
        info.m_friction = SolverSettings{}.staticFriction;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        shapes.push_back(std::move(shape));
    }
    void Step() {
        for (size_t r = 0; r < slots.size(); ++r) {
            btSoftBody::Node& pin = ropes[r]->m_nodes[0];
            const btVector3 target = Bt(PinAt(slots[r], step, int(r)));
            pin.m_v = (target - pin.m_x) / kStep;
            pin.m_x = target;
        }
        ++step;
        world.stepSimulation(kStep, substeps, kStep / float(substeps));
    }
};

// Our default: 8 substeps of one iteration. Bullet is run that way, and as one step of eight
// iterations (its usual set-up), which is cheaper for it.
void BM_BulletSoftBodyStep(benchmark::State& state) {
    const BoardLayout layout = MakeBoard(int(state.range(0)));
    const int substeps = int(state.range(1));
    BulletBoard board(layout, substeps, SolverSettings{}.substeps / substeps,
                      MovingPins(state.range(2), layout));
    for (int i = 0; i < 100; ++i) board.Step();
    for (auto _ : state) TimedStep(board);
    state.counters["particles"] = double(layout.ropes.size() * kParticles);
    btScalar lowest = 1e9f;
    for (const btSoftBody* rope : board.ropes) {
        for (int k = 0; k < rope->m_nodes.size(); ++k)
            lowest = std::min(lowest, rope->m_nodes[k].m_x.y());
    }
    state.counters["lowestY"] = lowest;
}
BENCHMARK(BM_BulletSoftBodyStep)
    ->ArgNames({"ropes", "substeps", "moving"})
    ->ArgsProduct({{6, 12, 20}, {8, 1}, {1, kAllMoving}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
