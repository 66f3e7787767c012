// The rope solver's fixed step on boards like the game's (bolts, crossing ropes of about 40
// particles, one pin moving), and Bullet's soft-body ropes doing the same work in the same run.
//
// Bullet's ropes (btSoftBodyHelpers-style node chains) collide with rigid bodies only: soft-body
// collision in Bullet works on faces or clusters, which a rope has none of, so ropes pass
// through each other there. The like-for-like comparison is therefore ours with rope–rope
// contacts off against Bullet; ours with contacts on is measured beside it.
//
// Bullet is set up as its users set it up: a static box for the floor (a static plane goes
// through Bullet's concave-triangle path for soft bodies and leaves the ropes floating), one
// step of several constraint iterations. Every benchmark prints how accurate its ropes are
// (stretch in per mille, the worst segment's, and the lowest particle's height), and the
// EqualAccuracy pair compares the two at the same stretch: whichever side stretches more gets
// more constraint passes until it stretches no more than the other.
#include <benchmark/benchmark.h>

#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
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
// Bullet's floor box: its top face at y = 0, well past every rope's reach.
constexpr float kFloorHalfWidth = 5.0f;
constexpr float kFloorHalfThickness = 0.5f;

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
int AllMovingCount(const BoardLayout& layout) {
    return int(layout.ropes.size());
}
int MovingPins(int64_t argument, const BoardLayout& layout) {
    return argument == kAllMoving ? AllMovingCount(layout) : int(argument);
}

// How far the ropes are from what they should be: the mean stretch of whole ropes and the
// worst single segment (per mille of the rest length), and the lowest particle centre (a
// particle resting on the floor sits one radius above it), over a few steps of the board.
//
// Two stretches are printed. `stretch‰` is that of the measured board, pins moving: there the
// tightest ropes are pulled round the bolts farther than their length reaches and stretch
// whatever the passes, so it says as much about the board as about the solver. `restStretch‰`
// is that of the same board with no pin moving, after it has settled: the constraint error the
// passes leave under gravity alone, the figure accuracy is compared on.
struct Accuracy {
    double stretch = 0.0;
    double worstSegment = 0.0;
    double lowest = 1e9;
};
constexpr int kSettleSteps = 100;
constexpr int kAccuracySteps = 60;

// Adds one rope's state to `sum`: `at(k)` is its k-th point, `rest(k)` the rest length of the
// segment from k to k + 1.
template <class Point, class Rest>
void AddRope(Accuracy& sum, int points, Point at, Rest rest) {
    double length = 0.0;
    double restLength = 0.0;
    for (int k = 0; k + 1 < points; ++k) {
        const double segment = glm::distance(at(k), at(k + 1));
        length += segment;
        restLength += rest(k);
        sum.worstSegment = std::max(sum.worstSegment, 1000.0 * (segment / rest(k) - 1.0));
    }
    sum.stretch += 1000.0 * (length / restLength - 1.0);
    for (int k = 0; k < points; ++k) sum.lowest = std::min(sum.lowest, double(at(k).y));
}

// Settles `board`, then runs it through the accuracy steps, averaging the ropes' stretch.
template <class Board>
Accuracy SettleAndMeasure(Board& board) {
    for (int i = 0; i < kSettleSteps; ++i) board.Step();
    Accuracy a;
    for (int i = 0; i < kAccuracySteps; ++i) {
        board.Step();
        board.AddAccuracy(a);
    }
    a.stretch /= double(kAccuracySteps * board.RopeCount());
    return a;
}

// The stretch of a board made with `args` and no pin moving.
template <class Board, class... Args>
double RestStretch(const BoardLayout& layout, Args... args) {
    Board still(layout, args..., 0);
    return SettleAndMeasure(still).stretch;
}

void ReportAccuracy(benchmark::State& state, const Accuracy& moving, double restStretch) {
    state.counters["stretch‰"] = moving.stretch;
    state.counters["worstSeg‰"] = moving.worstSegment;
    state.counters["lowestY"] = moving.lowest;
    state.counters["restStretch‰"] = restStretch;
}

// --- Ours ---------------------------------------------------------------------------------

struct OurBoard {
    Solver solver;
    std::vector<RopeId> ropes;
    std::vector<glm::vec3> slots;  // the start slots of the ropes whose pins move
    int step = 0;

    OurBoard(const BoardLayout& board, bool contacts, int substeps, int moving) {
        solver.settings().particleCollisions = contacts;
        solver.settings().substeps = substeps;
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
    int RopeCount() const { return int(ropes.size()); }
    void AddAccuracy(Accuracy& sum) const {
        const float spacing = kRopeLength / float(kParticles - 1);
        for (RopeId rope : ropes) {
            const std::span<const int> indices = solver.SolverIndices(rope);
            AddRope(
                sum, int(indices.size()),
                [&](int k) { return solver.Position(indices[size_t(k)]); },
                [&](int) { return double(spacing); });
        }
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
    const bool ropeContacts = state.range(1) != 0;
    const int substeps = SolverSettings{}.substeps;
    OurBoard board(layout, ropeContacts, substeps, MovingPins(state.range(2), layout));
    ReportAccuracy(state, SettleAndMeasure(board),
                   RestStretch<OurBoard>(layout, ropeContacts, substeps));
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
    // With one pin moving and no rope–rope contacts the other ropes rest and sleep: such a row
    // measures sleep, and is no comparison with Bullet, which steps every rope every time.
    if (asleep > 0)
        state.SetLabel("resting ropes asleep: not a solver comparison");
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

        // The floor: a static box whose top face is the board, wide enough for every rope.
        AddStatic(std::make_unique<btBoxShape>(
                      btVector3(kFloorHalfWidth, kFloorHalfThickness, kFloorHalfWidth)),
                  glm::vec3(0, -kFloorHalfThickness, 0));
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
    int RopeCount() const { return int(ropes.size()); }
    void AddAccuracy(Accuracy& sum) const {
        for (const btSoftBody* rope : ropes) {
            // Links 0 … n − 2 are the chain; the bending links come after them.
            AddRope(
                sum, rope->m_nodes.size(),
                [&](int k) {
                    const btVector3& x = rope->m_nodes[k].m_x;
                    return glm::vec3(x.x(), x.y(), x.z());
                },
                [&](int k) { return double(rope->m_links[k].m_rl); });
        }
    }
};

// Our default: 8 substeps of one iteration. Bullet is run that way, and as one step of eight
// iterations (its usual set-up), which is cheaper for it.
void BM_BulletSoftBodyStep(benchmark::State& state) {
    const BoardLayout layout = MakeBoard(int(state.range(0)));
    const int substeps = int(state.range(1));
    const int iterations = SolverSettings{}.substeps / substeps;
    BulletBoard board(layout, substeps, iterations, MovingPins(state.range(2), layout));
    ReportAccuracy(state, SettleAndMeasure(board),
                   RestStretch<BulletBoard>(layout, substeps, iterations));
    for (auto _ : state) TimedStep(board);
    state.counters["particles"] = double(layout.ropes.size() * kParticles);
}
BENCHMARK(BM_BulletSoftBodyStep)
    ->ArgNames({"ropes", "substeps", "moving"})
    ->ArgsProduct({{6, 12, 20}, {8, 1}, {1, kAllMoving}})
    ->Unit(benchmark::kMicrosecond);

// --- At equal accuracy -------------------------------------------------------------------
// The work both do (every rope moving, no rope–rope contacts) with the same stretch at rest on
// both sides. Whichever side's ropes stretch more at the default passes (our 8 substeps,
// Bullet's one step of 8 iterations) gets more: our substeps or Bullet's iterations go up one
// at a time until its stretch at rest is no more than the other side's. Neither side is ever
// given fewer passes than its default.

struct EqualAccuracy {
    int ourSubsteps = SolverSettings{}.substeps;
    int bulletIterations = SolverSettings{}.substeps;
};

EqualAccuracy FindEqualAccuracy(const BoardLayout& layout) {
    static std::map<size_t, EqualAccuracy> found;  // both benchmarks of a board share the search
    if (auto it = found.find(layout.ropes.size()); it != found.end())
        return it->second;
    EqualAccuracy passes;
    const auto ours = [&] {
        return RestStretch<OurBoard>(layout, false, passes.ourSubsteps);
    };
    const auto bullet = [&] {
        return RestStretch<BulletBoard>(layout, 1, passes.bulletIterations);
    };
    constexpr int kMostPasses = 64;
    double ourStretch = ours();
    double bulletStretch = bullet();
    while (ourStretch > bulletStretch && passes.ourSubsteps < kMostPasses) {
        ++passes.ourSubsteps;
        ourStretch = ours();
    }
    while (bulletStretch > ourStretch && passes.bulletIterations < kMostPasses) {
        ++passes.bulletIterations;
        bulletStretch = bullet();
    }
    return found[layout.ropes.size()] = passes;
}

void BM_EqualAccuracyOurs(benchmark::State& state) {
    const BoardLayout layout = MakeBoard(int(state.range(0)));
    const int substeps = FindEqualAccuracy(layout).ourSubsteps;
    OurBoard board(layout, false, substeps, AllMovingCount(layout));
    ReportAccuracy(state, SettleAndMeasure(board), RestStretch<OurBoard>(layout, false, substeps));
    for (auto _ : state) TimedStep(board);
    state.counters["substeps"] = substeps;
}

void BM_EqualAccuracyBullet(benchmark::State& state) {
    const BoardLayout layout = MakeBoard(int(state.range(0)));
    const int iterations = FindEqualAccuracy(layout).bulletIterations;
    BulletBoard board(layout, 1, iterations, AllMovingCount(layout));
    ReportAccuracy(state, SettleAndMeasure(board), RestStretch<BulletBoard>(layout, 1, iterations));
    for (auto _ : state) TimedStep(board);
    state.counters["iterations"] = iterations;
}
BENCHMARK(BM_EqualAccuracyOurs)
    ->ArgName("ropes")
    ->Arg(6)
    ->Arg(12)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EqualAccuracyBullet)
    ->ArgName("ropes")
    ->Arg(6)
    ->Arg(12)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
