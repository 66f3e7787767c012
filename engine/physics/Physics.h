#pragma once
// The physics world as an engine system: the enabled colliders on active objects, trigger
// overlaps found every fixed step, and ray and shape queries for picking.
//
// Trigger pass (FixedStep, after the rope solver has stepped, so rope volumes and the pins that
// carry them are where the ropes are): every pair of colliders on different objects of which at
// least one is a trigger and whose shapes overlap is an overlap. For each overlap every enabled
// component of both objects hears OnTriggerEnter on the first step it exists, OnTriggerStay on
// each later step, and OnTriggerExit on the first step it no longer does; each side is given the
// other collider. A collider added before a step reports its overlaps in that step. A collider
// that is disabled, destroyed or whose object is deactivated leaves the world at once and its
// overlaps end without exit calls.
//
// Order is by collider creation: overlaps are reported in the order of their first collider and
// then their second, and within an overlap the first collider's object hears first. Trigger
// calls may add, remove or switch off colliders: an overlap whose collider left during the pass
// is not reported any more, and colliders added during it take part from the next step.
//
// The broad phase is a sort and sweep over the colliders' bounds (BroadPhase.h); exact tests are
// closed-form where one exists and GJK otherwise (Overlap.h).

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Ray.h"
#include "engine/physics/Shape.h"

namespace engine {

class Collider;
class Component;

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0.0f;  // along the normalised ray
    glm::vec3 point{0.0f};  // where the ray enters the collider (its origin when it starts inside)
};

class Physics final : public EngineSystem {
public:
    // After the rope solver's step (RopeSimulation), before anything that runs later.
    static constexpr int kOrder = 100;

    // The physics world of the running engine.
    static Physics& Instance();

    int Order() const override { return kOrder; }
    void FixedStep(float dt) override;

    // Queries. An empty tag matches every object (GameObject::tag()). Triggers are found like any
    // collider (pins are picked through their trigger colliders). Equal distances are ordered by
    // creation.
    std::optional<RaycastHit> Raycast(const physics::Ray& ray, float maxDistance,
                                      std::string_view tag = {}) const;
    // Every hit within maxDistance, nearest first.
    std::vector<RaycastHit> RaycastAll(const physics::Ray& ray, float maxDistance,
                                       std::string_view tag = {}) const;
    // Every collider overlapping `shape`, in creation order.
    std::vector<Collider*> OverlapShape(const physics::Shape& shape,
                                        std::string_view tag = {}) const;

    // Colliders in the world now, in creation order.
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    // Overlaps found by the last step that still stand.
    size_t OverlapCount() const { return overlaps_.size(); }

private:
    friend class Collider;

    struct Pair {
        uint64_t first;  // the colliders' serials, first < second
        uint64_t second;
        Handle<Collider> a;
        Handle<Collider> b;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
    };

    // Called by colliders as they become enabled and active, and as they stop.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    void FindOverlaps();
    // The colliders of this pass are those of the last one, each with the same shape and
    // trigger flag: the overlaps found then stand.
    bool SameAsLastSearch() const;
    void CompareWithLast();
    void Dispatch(const Event& event);
    bool StillOverlapping(const Pair& pair) const;
    // Calls `phase` on every enabled component of `receiver`'s object with `other`.
    void Notify(Phase phase, Collider& receiver, Collider& other);
    bool Matches(const Collider& collider, std::string_view tag) const;

    std::vector<Collider*> colliders_;  // ascending serial
    std::vector<Pair> overlaps_;        // ascending (first, second)
    uint64_t removals_ = 0;             // colliders removed so far
    uint64_t removalsAtPass_ = 0;       // ... when the trigger pass began its calls

    // Scratch of the trigger pass, kept to reuse its memory.
    std::vector<physics::Shape> shapes_;
    std::vector<physics::Aabb> bounds_;
    std::vector<uint8_t> skip_;
    physics::BroadPhase broadPhase_;
    std::vector<Pair> found_;
    // What the last search of overlaps looked at and found: in a frame where nothing moves
    // (ropes asleep, pins in their slots) its pairs are found again without a search.
    // A convex shape's points are a view of its collider's own buffer, which changes in place,
    // so they are kept as copies (`lastPoints_[firstPoint, firstPoint + points)`).
    struct Searched {
        uint64_t serial;
        bool isTrigger;
        size_t firstPoint;
    };
    std::vector<Searched> lastSearched_;
    std::vector<physics::Shape> lastShapes_;
    std::vector<glm::vec3> lastPoints_;
    std::vector<Pair> lastFound_;
    std::vector<Event> events_;
    std::vector<Handle<Component>> receivers_;
};

}  // namespace engine
