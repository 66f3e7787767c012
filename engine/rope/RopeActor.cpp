/*
 * Keeps one rope in a solver while the component is enabled. MakeRope turns the authored
 * definition and the two attachments into a path, has the solver create the rope and stores the
 * returned id beside a handle to that solver; RemoveRope undoes this. The queries go through
 * solver(), which checks the stored pair first, so without a rope they give the authored value,
 * zero or an empty result. Before each step RopeSolver calls AttachEnds, which carries the
 * attachments' positions to the pinned ends.
 */
#include "engine/rope/RopeActor.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/rope/RopePath.h"
#include "engine/rope/RopeSolver.h"

namespace engine {
namespace {

// Points of the initial arc; the solver lays its particles along it at equal arc lengths, so
// this only needs to follow the arc closely.
constexpr int kLayoutPoints = 33;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

RopeSolver* RopeActor::solver() const {
    RopeSolver* s = solver_.Get();
    // The id is checked as well as the handle, so a rope that no longer exists inside a living
    // solver counts as no rope.
    return s && s->solver().IsValid(id_) ? s : nullptr;
}

rope::RopeId RopeActor::id() const {
    return solver() ? id_ : rope::RopeId{};
}

float RopeActor::restLength() const {
    const RopeSolver* s = solver();
    return s ? s->solver().RestLength(id_) : definition.restLength;
}

float RopeActor::CalculateLength() const {
    const RopeSolver* s = solver();
    return s ? s->solver().CurrentLength(id_) : 0.0f;
}

std::span<const int> RopeActor::solverIndices() const {
    const RopeSolver* s = solver();
    return s ? s->solver().SolverIndices(id_) : std::span<const int>();
}

std::vector<glm::vec3> RopeActor::ParticlePositions() const {
    std::vector<glm::vec3> out;
    ParticlePositions(out);
    return out;
}

void RopeActor::ParticlePositions(std::vector<glm::vec3>& out) const {
    // Emptied before the test for a rope, so a caller that reuses its vector is not left with an
    // earlier rope's points.
    out.clear();
    const RopeSolver* s = solver();
    if (!s)
        return;
    for (int particle : s->solver().SolverIndices(id_))
        out.push_back(s->solver().Position(particle));
}

float RopeActor::radius() const {
    const RopeSolver* s = solver();
    return s ? s->solver().Radius(id_) : definition.radius;
}

void RopeActor::OnEnable() {
    MakeRope();
}

void RopeActor::Start() {
    // The solver's object may have come in above this one only after it was enabled.
    if (!solver())
        MakeRope();
}

void RopeActor::OnDisable() {
    RemoveRope();
}

void RopeActor::MakeRope() {
    RopeSolver* target = RopeSolver::FindFor(gameObject());
    // A rope already held is kept, so OnEnable, Start and RopeSolver::OnEnable can each lead here
    // without making a second one.
    if (!target || solver())
        return;
    const std::string where = "RopeActor on '" + gameObject().name() + "'";
    if (!startAttachment || !endAttachment) {
        Log::Error(where + ": needs both a startAttachment and an endAttachment");
        return;
    }
    const glm::vec3 start = startAttachment->transform().Position();
    const glm::vec3 end = endAttachment->transform().Position();
    // Work on a copy: definition.restLength stays 0 if authored so, and the next rope measures its
    // attachments afresh.
    rope::RopeDef def = definition;
    // With attachments 2 apart, restLength 0 and slack 0.1 the rope is 2.1 long; an authored 3 is
    // taken as it is and slack is not used.
    def.restLength =
        definition.restLength > 0.0f ? definition.restLength : glm::distance(start, end) + slack;
    def.path = rope::SlackPath(start, end, def.restLength, kUp, kLayoutPoints);
    for (size_t i = 0; i < def.path.size(); ++i) {
        // t runs from 0 to 1, so the sine leaves both ends where they are and gives the middle the
        // full lift: of 33 points, i = 16 has t = 0.5. Only the path rises; def.restLength was
        // settled above and does not count the lift.
        const float t = static_cast<float>(i) / static_cast<float>(def.path.size() - 1);
        def.path[i] += kUp * (lift * std::sin(t * 3.14159265f));
    }
    def.attachStart = true;
    def.attachEnd = true;
    const rope::RopeId id = target->solver().CreateRope(def);
    // A null id means the solver refused the definition. Nothing has been stored yet, so the actor
    // simply stays without a rope.
    if (id.IsNull()) {
        Log::Error(where + ": cannot make a rope of length " + std::to_string(def.restLength) +
                   ", radius " + std::to_string(def.radius) + " and spacing " +
                   std::to_string(def.spacing) + " between its attachments");
        return;
    }
    // Store the id before calling AddActor, which files the actor under id_.index.
    solver_ = target;
    id_ = id;
    target->AddActor(*this);
}

void RopeActor::RemoveRope() {
    // Uses the handle rather than solver(), so the actor also leaves the solver's lists when its
    // rope is no longer valid there.
    RopeSolver* s = solver_.Get();
    if (s) {
        s->solver().DestroyRope(id_);
        s->RemoveActor(*this);
    }
    solver_ = nullptr;
    id_ = {};
}

void RopeActor::AttachEnds() {
    RopeSolver* s = solver();
    if (!s)
        return;
    // An attachment that is gone leaves its end pinned where it last was.
    if (startAttachment)
        s->solver().Attach(id_, rope::RopeEnd::Start, startAttachment->transform().Position());
    if (endAttachment)
        s->solver().Attach(id_, rope::RopeEnd::End, endAttachment->transform().Position());
}

namespace {

const ComponentRegistration<RopeActor> registration("RopeActor", [](RopeActor& actor,
                                                                    const FieldReader& fields) {
    fields.Link("startAttachment", actor.startAttachment);
    fields.Link("endAttachment", actor.endAttachment);
    rope::RopeDef& d = actor.definition;
    d.radius = fields.PositiveFloat("radius", d.radius, FieldReader::kMaxLength);
    d.restLength = fields.NonNegativeFloat("restLength", d.restLength, FieldReader::kMaxLength);
    actor.slack = fields.NonNegativeFloat("slack", actor.slack);
    actor.lift = fields.NonNegativeFloat("lift", actor.lift);
    d.spacing = fields.NonNegativeFloat("spacing", d.spacing, FieldReader::kMaxLength);
    d.particleMass = fields.PositiveFloat("particleMass", d.particleMass);
    d.stretchCompliance = fields.NonNegativeFloat("stretchCompliance", d.stretchCompliance);
    d.bendCompliance = fields.NonNegativeFloat("bendCompliance", d.bendCompliance);
});

}  // namespace
}  // namespace engine
