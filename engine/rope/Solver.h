#pragma once
// The rope solver: particle ropes simulated with XPBD and substeps (Macklin et al. 2019, "Small
// Steps in Physics Simulation"). Plain code: the engine's RopeSolver component drives one, and
// tests and benchmarks drive it directly.
//
// A step of dt runs these stages, in this order:
//   1. topology:   ropes created, destroyed or resized since the last step take effect (their
//                  constraints, the simplex table and the particle-to-rope table are rebuilt);
//   2. candidates: a grid of all particles (CandidateGrid.h) finds every particle pair and every
//                  particle–obstacle pair that could touch during the step, from each particle's
//                  speed (so a pin dragged at 12 units a second is not missed); a particle that
//                  travels farther than its speed foretold (a rope struck by a dragged one)
//                  gets its candidates found again, in every substep, for the rest of the step;
//   3. substeps:   dt / substeps each, more when that would be longer than the longest substep
//                  (SolverSettings::longestSubstep): integrate (gravity, damping; pinned ends move
//                  along their path to the attachment target), then project in order stretch
//                  (solved directly along each rope: SolveStretch in SolverChains.h), bending,
//                  obstacles, board and particle contacts (contacts last, so that at the end of
//                  every substep ropes are apart and one rope cannot be pulled through another),
//                  then the XPBD velocity update (the integrated velocity plus the constraints'
//                  correction over the substep);
//   4. rest:       a rope at rest and in equilibrium (every particle slow, and its velocity hardly
//                  changed, over the step or over a window of steps: its forces balance) is put
//                  back where it started, still (see SolverSettings::sleepSpeed and
//                  sleepAcceleration, and SolverRest.cpp);
//   5. report:     candidate pairs closer than the report distance become the step's contacts.
//
// Sleep. A rope put to rest in two steps running, with nothing else touching it that moved
// (another rope, an obstacle, its own pinned end), starts each step exactly as the step before
// and would only be put back again: it sleeps, and the stages above skip it (its contacts are
// still found and reported). It wakes, with everything resting that it may touch, when
//   - a candidate pair joins it to a particle that is awake, or to an obstacle that moves or
//     was just added (checked after the candidates are found, and again whenever a stray
//     particle gets new ones during the substeps);
//   - something is done to it: Attach to a new target, Release, SetEndSlip to a new length,
//     ChangeLength, SetPosition or SetVelocity of one of its particles;
//   - a rope or an obstacle it was a candidate of is destroyed or removed;
//   - the settings or the step's length change.
// Stepping a sleeping rope instead would give the same state bit for bit, as long as its own
// contacts are projected in the same order as in the steps it rested (a mid-step search of all
// candidates, or a new largest radius, may reorder them; the difference is then float rounding
// on a rope at rest).
//
// Data layout: between steps a particle's state is its ParticleState (32 bytes, by solver index);
// during the substeps the awake particles' state lives in lanes, in rope order, x, y and z apart
// (SolverChains.h), copied in once the candidates are found and out after the substeps, and
// every pass over all particles works on several lanes at a time (Simd.h). Each particle's rope,
// its place along it and its free mass live apart, and ropes (bookkeeping) own lists of solver
// indices. Solver indices are stable for a particle's life; a freed index is reused only from the
// next step on, so the contact list of a step never names a particle that has been recycled since.
//
// Deterministic: the same calls in the same order give bit-identical results. Nothing iterates
// an unordered container, and every list is built in index order.

#include <compare>
#include <span>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/rope/CandidateGrid.h"
#include "engine/rope/Ids.h"
#include "engine/rope/Obstacle.h"
#include "engine/rope/Particle.h"
#include "engine/rope/RopeDef.h"
#include "engine/rope/SolverChains.h"
#include "engine/rope/SolverSettings.h"

namespace engine::rope {

class Solver {
public:
    explicit Solver(const SolverSettings& settings = {});

    SolverSettings& settings() { return settings_; }
    const SolverSettings& settings() const { return settings_; }

    // --- Ropes --------------------------------------------------------------------------------
    // A null id when the definition cannot make a rope (fewer than two path points, a path of no
    // length or through a non-finite point, a radius or mass that is not positive, a negative
    // spacing, length or compliance).
    RopeId CreateRope(const RopeDef& def);
    void DestroyRope(RopeId rope);
    bool IsValid(RopeId rope) const;

    // Pins an end of the rope to `target`: over the next step the end particle travels there in
    // a straight line, a substep at a time, and it no longer falls or yields to contacts.
    void Attach(RopeId rope, RopeEnd end, const glm::vec3& target);
    // Frees a pinned end: it gets its mass back and moves with the rope.
    void Release(RopeId rope, RopeEnd end);
    bool IsAttached(RopeId rope, RopeEnd end) const;
    // Lets the last `length` of the rope at `end` pass through other ropes (0 ends it). A pin
    // being carried lifts its end over the board: with its end slipping, ropes lying over that
    // end slide off it instead of being dragged along, while the rest of the rope, lower down,
    // still lands on the ropes it is carried over.
    void SetEndSlip(RopeId rope, RopeEnd end, float length);

    // The rope's particles from start to end (empty for a stale id). The span is invalidated by
    // any call that creates, destroys or resizes a rope.
    std::span<const int> SolverIndices(RopeId rope) const;
    // True while the rope sleeps (see the top of this file); false for a stale id.
    bool IsAsleep(RopeId rope) const;
    float RestLength(RopeId rope) const;
    // Sum of the distances between neighbouring particles, now.
    float CurrentLength(RopeId rope) const;
    float Radius(RopeId rope) const;

    // Gives the rope a new rest length, inserting or removing particles at the cursor so that
    // every segment stays within 10% of the rope's nominal spacing (for ropes of five segments or
    // more; shorter ropes round to the nearest count). When the count changes, the particles are
    // laid out again at equal spacing along the rope's current shape (bowed sideways if that is
    // a straight line shorter than the new length), keeping both ends where they are. False,
    // and nothing changed, for a stale id or a length that is not positive.
    bool ChangeLength(RopeId rope, float length, const Cursor& cursor = {});

    // --- Obstacles ----------------------------------------------------------------------------
    // A shape the ropes cannot enter; `ignored` names one rope that passes through it (a pin's
    // body and its own rope).
    ObstacleId AddObstacle(const ObstacleShape& shape, RopeId ignored = {});
    // The obstacle's shape at the end of the next step; during the step it moves there from
    // where it was, substep by substep, so ropes are swept rather than jumped over.
    void MoveObstacle(ObstacleId obstacle, const ObstacleShape& shape);
    void RemoveObstacle(ObstacleId obstacle);
    bool IsValid(ObstacleId obstacle) const;

    // --- Stepping -----------------------------------------------------------------------------
    void Step(float dt);

    // --- Particles by solver index ------------------------------------------------------------
    // One past the highest solver index in use; not every index below it is live.
    int ParticleCapacity() const { return int(particles_.size()); }
    bool IsLive(int particle) const;
    // Dead or out-of-range indices read as zero and are not written (the setters return false).
    glm::vec3 Position(int particle) const;
    bool SetPosition(int particle, const glm::vec3& position);
    glm::vec3 Velocity(int particle) const;
    bool SetVelocity(int particle, const glm::vec3& velocity);
    std::span<const ParticleState> Particles() const { return particles_; }

    // --- What the last step found -------------------------------------------------------------
    std::span<const ParticleContact> ParticleContacts() const { return contacts_; }
    // Simplex index -> solver index. Each particle is one simplex; the table is rebuilt with
    // the topology at the start of a step and stays as it was until the next one.
    std::span<const int> Simplices() const { return simplices_; }
    // The rope a particle belongs to (the particle-to-rope table); null for a dead index.
    RopeId ParticleRope(int particle) const;

private:
    static constexpr uint32_t kNoRope = ~0u;

    struct Attachment {
        bool attached = false;
        glm::vec3 target{0.0f};
    };
    struct RopeData {
        uint32_t generation = 0;
        bool live = false;
        std::vector<int> particles;  // solver indices, start to end
        float restLength = 0.0f;
        float spacing = 0.0f;  // nominal segment length
        float radius = 0.0f;
        float stretchCompliance = 0.0f;
        float bendCompliance = 0.0f;
        Attachment ends[2];
        float endSlip[2] = {0.0f, 0.0f};  // length at each end that passes through other ropes
        int quietRests = 0;               // steps running it was put to rest, untouched
        bool settled = false;             // its last swings were damped after the last step
        bool asleep = false;
        bool chained = false;  // in this step's chain of awake ropes
    };
    // Cold per-particle bookkeeping.
    struct ParticleInfo {
        uint32_t rope = kNoRope;
        int order = 0;             // place along its rope
        float freeInvMass = 0.0f;  // the inverse mass it has when not pinned
    };
    struct ObstacleData {
        uint32_t generation = 0;
        bool live = false;
        ObstacleShape previous;
        ObstacleShape current;
        uint32_t ignoredRope = kNoRope;
        uint32_t ignoredGeneration = 0;
        bool moving = false;  // current differs from previous during the coming step
        bool added = true;    // added since the last step
        bool Stirs() const { return moving || added; }
    };
    // A slot of the chained awake ropes (see SolverChains.h) and the constraints starting there.
    struct ChainSlot {
        int particle = -1;       // -1 for padding
        bool stretches = false;  // a stretch constraint joins it to the next slot
        bool bends = false;      // a bending triple joins it to the next two
        float stretchRest = 0.0f;
        float stretchCompliance = 0.0f;
        float bendCompliance = 0.0f;
        friend bool operator==(const ChainSlot&, const ChainSlot&) = default;
    };
    struct Pin {
        int particle;
        glm::vec3 from;
        glm::vec3 to;
        int lane = -1;  // while its rope is chained
    };
    // What decides whether two particles may collide, by solver index, for the step.
    struct ContactClass {
        uint32_t rope = kNoRope;
        int order = 0;
        bool pinned = false;
        bool slips = false;  // within a slipping end
    };
    struct ParticlePair {
        int a, b;  // a < b
        friend auto operator<=>(const ParticlePair&, const ParticlePair&) = default;
    };
    struct ObstaclePair {
        int particle;
        int obstacle;
        friend auto operator<=>(const ObstaclePair&, const ObstaclePair&) = default;
    };
    // The same pairs between awake particles, by lane, with what their projection reads that
    // stays the same through the substeps (PrepareLanePairs).
    struct LanePair {
        int a, b;
        glm::vec3 baseDifference{0.0f};  // a's base less b's (SolverChains.h)
        float reach = 0.0f;              // their radii summed
        float shareA = 0.0f;             // each one's share of a correction, by inverse mass
        float shareB = 0.0f;
    };
    struct LaneObstaclePair {
        int lane;
        int obstacle;
        int next;  // the lane of the particle after it along its rope; -1 at the rope's end
    };

    const RopeData* Find(RopeId rope) const;
    RopeData* Find(RopeId rope);
    int AllocateParticle();
    void FreeParticle(int particle);
    void InsertParticle(RopeData& rope, uint32_t ropeIndex, const Cursor& cursor);
    bool RemoveParticle(RopeData& rope, const Cursor& cursor);
    // Lays the rope's particles at equal arc lengths along the centre line it had before its
    // particle count changed (bowed if that was straight and too short: RopeLayout), with
    // velocities interpolated the same way.
    void RelayParticles(const RopeData& rope, std::span<const glm::vec3> positions,
                        std::span<const glm::vec3> velocities);
    // Away from gravity; +y without it.
    glm::vec3 Up() const;

    // Step stages (SolverStep.cpp, SolverCollisions.cpp).
    void RebuildTopology();
    // Every rope asleep and no obstacle moving or new: the step would change nothing.
    bool NothingStirs() const;
    void CollectPins();
    // Chains every awake rope not yet chained this step and lays the lanes out again, keeping
    // the multipliers of the ropes chained before; denominators for substeps of `substep_`.
    void ChainAwakeRopes();
    // Empties the chain, at the start of a step.
    void UnchainRopes();
    // Whether the lanes as last laid out fit this step's chain: the same slots and substep.
    bool LanesFitChain() const;
    void LayOutLanes();
    // The lanes' masses and the constraints' denominators, from the particles' masses.
    void SetLaneMasses();
    // The stretch bundles' masses, from the lanes'.
    void SetBundleMasses();
    // Copies the chained particles' state into the lanes (positions, velocities, radii,
    // candidate origins and stray limits; masses when they changed) and finds the pins' lanes;
    // and the state back out of them. Previous positions are copied only in the middle of a step:
    // the first substep starts them afresh, and between steps nothing reads them.
    enum class LaneCopy { StepEnds, MidStep };
    void LoadLanes(LaneCopy copy);
    void StoreLanes(LaneCopy copy);
    // The awake pairs' base differences, reaches and shares, from the lanes.
    void PrepareLanePairs();
    void FindCandidates(float horizon);
    void RefreshStrayCandidates(float horizon);
    // New candidates for the particles listed in strays_ (all of them found again when there
    // are many).
    void FindStrayCandidates(float horizon);
    // How far gravity pulls a resting particle within `horizon`.
    float FallWithin(float horizon) const;
    void SetMargin(int particle, float horizon, float fall);
    void AddPairIfNear(int a, int b);
    void AddObstaclePairsFor(int particle);
    // How near an obstacle a particle must be to be its candidate: its radius, its margin and
    // the reach of the middle of its segment to the next particle.
    float ObstacleReach(int particle) const;
    void PrepareObstacles(int substeps);
    void Integrate(float h, float t, bool velocitiesFromMotion);
    void SolveStretchAndBending(float h);
    void MoveObstacles(float t);
    void SolveObstacles();
    // The push that takes a sphere of `radius` at `point`, which moved by `motion` in this
    // substep, out of the obstacle (its distance, box now and travel per substep), less the
    // friction against its slip along the surface; false when it does not touch.
    bool ObstaclePush(const glm::vec3& point, const glm::vec3& motion, float radius,
                      const ObstacleDistance& distance, const physics::Aabb& box,
                      const glm::vec3& travel, glm::vec3& push) const;
    void SolveBoard();
    void SolveParticleContacts();
    void PutSlowRopesToRest(float dt);
    // Whether the rope's last swings are settled after this step (SolverSettings), and the
    // settling of the ropes that are.
    bool Settles(const RopeData& rope, float dt) const;
    void SettleSlowRopes(float dt);

    // Sleep (SolverRest.cpp).
    void ChooseSleepers(float dt);
    void WakeRope(uint32_t rope);
    void WakeAllRopes();
    // Wakes the ropes that were candidates of the rope or the obstacle in the last step (before
    // it is destroyed or removed: what rested on it must fall).
    void WakePartnersOfRope(uint32_t rope);
    void WakePartnersOfObstacle(int obstacle);
    // After the candidates changed; `stepStarts`: also after the constraints were prepared.
    void WakeTouchedRopes(bool stepStarts);
    // The awake part of the candidate lists, and of the particles and constraints too when
    // `ropesWoke` (or the step starts).
    void BuildActiveLists(bool ropesWoke);
    void CountQuietRests();
    void ReportContacts();
    void ClassifyForContacts();
    bool CanCollide(int a, int b) const;
    bool Slips(const ParticleInfo& info) const;

    SolverSettings settings_;

    // Hot particle state, by solver index, and the positions at the start of the substep.
    std::vector<ParticleState> particles_;
    std::vector<glm::vec3> previous_;
    std::vector<glm::vec3> stepStart_;          // the positions at the start of the step
    std::vector<glm::vec3> stepStartVelocity_;  // and the velocities
    std::vector<glm::vec3> lastMotion_;         // each particle's motion over the last step
    // Rest over a window of steps (SolverRest.cpp): where each particle was when the window
    // began, its motion over the window before, and the steps into the window.
    std::vector<glm::vec3> windowStart_;
    std::vector<glm::vec3> windowMotion_;
    int windowStep_ = 0;
    // Cold particle state.
    std::vector<ParticleInfo> info_;
    std::vector<float> margin_;  // how far the particle may travel before candidates go stale
    std::vector<glm::vec3> candidateOrigin_;  // where it was when candidates were found
    std::vector<uint8_t> isFast_;             // margin too large for the grid's columns
    std::vector<uint8_t> isStray_;  // travelled beyond its margin; being given new candidates
    std::vector<int> freeParticles_;
    std::vector<int> retiredParticles_;  // freed during this step's interval; reusable next step

    std::vector<RopeData> ropes_;
    std::vector<uint32_t> freeRopes_;
    std::vector<ObstacleData> obstacles_;
    std::vector<uint32_t> freeObstacles_;

    // Built from the topology.
    bool topologyDirty_ = false;
    std::vector<int> simplices_;  // live particles, rope by rope, start to end
    std::vector<int> simplexOf_;  // solver index -> simplex, -1 when dead

    // Built each step.
    float substep_ = 0.0f;  // the length of this step's substeps
    std::vector<Pin> pins_;
    CandidateGrid grid_;      // every particle, in columns sized for slow ones
    CandidateGrid fastGrid_;  // the fast particles, in columns sized for the fastest
    std::vector<int> fast_;
    std::vector<int> strays_;
    float maxRadius_ = 0.0f;
    float maxReach_ = 0.0f;          // the largest radius + margin since candidates were found
    float maxSegmentMiddle_ = 0.0f;  // the farthest a segment's middle may be from its particle
    std::vector<ContactClass> contactClasses_;
    std::vector<ParticlePair> pairs_;
    std::vector<ObstaclePair> obstaclePairs_;
    std::vector<ObstacleDistance> obstacleNow_;  // each obstacle at the current substep
    std::vector<physics::Aabb> obstacleBoxNow_;  // and its bounds
    std::vector<glm::vec3> obstacleTravel_;      // each obstacle's motion per substep
    std::vector<physics::Aabb> obstacleBounds_;  // each obstacle's box swept through the step
    std::vector<ParticleContact> contacts_;

    // Sleep: what the substeps work on, the awake part of the lists above, rebuilt whenever a
    // rope wakes.
    std::vector<uint8_t> asleep_;  // by solver index
    std::vector<uint8_t> rested_;  // by rope: put to rest by this step
    int sleepers_ = 0;
    float lastDt_ = 0.0f;
    SolverSettings lastSettings_;
    std::vector<int> activeParticles_;
    // The awake ropes' constraints: slots in the order the ropes were chained, and the lanes
    // over them. The lanes are laid out again only when the chain or the substep's length differs
    // from the last layout's (most steps chain the same ropes as the one before), and take new
    // masses when a particle's changed. While the chain is empty (every rope asleep) they keep
    // that layout but stand for no one, and every lane pass is skipped.
    std::vector<ChainSlot> chain_;
    // The chained ropes' first slots and particle counts, in chain order.
    struct ChainedRope {
        int start;
        int count;
    };
    std::vector<ChainedRope> chainedRopes_;
    ChainLanes lanes_;
    StretchBundles bundles_;  // the chained ropes' stretch constraints, for the direct solve
    std::vector<ChainSlot> lanesChain_;  // the chain the lanes were last laid out for
    float lanesSubstep_ = 0.0f;
    bool laidOutThisStep_ = false;
    std::vector<int> laneOf_;  // by solver index; -1 when not chained
    std::vector<LanePair> activePairs_;
    std::vector<LaneObstaclePair> activeObstaclePairs_;
};

}  // namespace engine::rope
