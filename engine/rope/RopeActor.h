#pragma once
// A rope: particles in its RopeSolver (the solver on its object or an ancestor), strung between
// two attachment transforms (the rope points of its pins).
//
// The rope is made when the actor is enabled (or, if no solver was above it yet, at its Start or
// when a solver above it is enabled): its particles are laid along an arc of the rest length from
// the start attachment to the end one (straight when they are that far apart), and both ends are
// pinned. An attachment is an object (a Transform is not an object a link can name); its
// transform's world position is what counts. Each step, before the
// solver runs, the ends are attached where the attachments are. Disabling or destroying the actor
// (or deactivating its object: a cleared rope) removes the rope from the solver; enabling it
// again makes a new rope. Fields are read when the rope is made.
//
// Template fields: "startAttachment", "endAttachment" (links to objects; both needed),
// "radius" (0.07), "restLength" (0: the attachments' distance plus slack), "slack" (0.1),
// "spacing" (0: 1.5 radii), "particleMass" (0.05), "stretchCompliance" (0),
// "bendCompliance" (0.002), "lift" (0).

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/rope/Ids.h"
#include "engine/rope/RopeDef.h"

namespace engine {

class RopeSolver;

class RopeActor : public Component {
public:
    Handle<GameObject> startAttachment;
    Handle<GameObject> endAttachment;
    // Radius, rest length (0: from the attachments), spacing, mass and compliances; the path and
    // the attached ends are the actor's to fill in.
    rope::RopeDef definition;
    // Added to the attachments' distance when restLength is 0.
    float slack = 0.1f;
    // Height added to the middle of the new rope, tapering to its ends: ropes laid higher fall
    // onto the ones below, which is how a board sets which rope lies over which.
    float lift = 0.0f;

    // The solver holding the rope; null while there is no rope.
    RopeSolver* solver() const;
    // Null while there is no rope.
    rope::RopeId id() const;
    bool HasRope() const { return solver() != nullptr; }

    // The rope's rest length (the authored one while there is no rope).
    float restLength() const;
    // Sum of the distances between neighbouring particles now (0 without a rope).
    float CalculateLength() const;
    // Start to end; invalidated when any rope of the solver is made, removed or resized.
    std::span<const int> solverIndices() const;
    std::vector<glm::vec3> ParticlePositions() const;
    // Fills `out` (reusing its memory) with the particle positions, start to end.
    void ParticlePositions(std::vector<glm::vec3>& out) const;
    float radius() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    friend class RopeSolver;
    void MakeRope();
    void RemoveRope();
    // Pins the ends at the attachments; RopeSolver calls this before each step.
    void AttachEnds();

    Handle<RopeSolver> solver_;
    rope::RopeId id_;
};

}  // namespace engine
