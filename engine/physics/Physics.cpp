/*
 * Keeps the list of colliders in the world, answers ray and shape queries over it, and turns
 * overlaps into trigger calls once per fixed step. A step first drops colliders of dying objects,
 * then finds the current pairs, merges them with the previous step's pairs into enter, stay and
 * exit events, and finally dispatches those. Colliders and pairs are both kept sorted by serial,
 * and the binary searches, the merge and the reporting order all rest on that. Game code runs only
 * in the last phase, so events hold copies of pairs and each one is checked again before it is
 * delivered.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Overlap.h"

namespace engine {
namespace {

bool SerialLess(const Collider* collider, uint64_t serial) {
    return collider->serial() < serial;
}

}  // namespace

Physics& Physics::Instance() {
    return Engine::Current().System<Physics>();
}

void Physics::Add(Collider& collider) {
    // A collider can be enabled after younger ones, so it is inserted at its serial's place rather
    // than appended: 5 goes between 3 and 7. One that is already present is not added twice.
    const auto at =
        std::lower_bound(colliders_.begin(), colliders_.end(), collider.serial(), SerialLess);
    if (at == colliders_.end() || *at != &collider)
        colliders_.insert(at, &collider);
}

void Physics::Remove(Collider& collider) {
    const uint64_t serial = collider.serial();
    const auto at = std::lower_bound(colliders_.begin(), colliders_.end(), serial, SerialLess);
    if (at != colliders_.end() && *at == &collider)
        colliders_.erase(at);
    // Dropping the pairs here is what keeps the next CompareWithLast from producing exit events
    // for them. Erasing keeps the remaining pairs in order.
    std::erase_if(overlaps_,
                  [serial](const Pair& p) { return p.first == serial || p.second == serial; });
    // Tells StillOverlapping that the pairs of the running pass can no longer be taken as they
    // were found.
    ++removals_;
}

// Objects being destroyed stay in colliders_ until the next step sweeps them out, so queries have
// to filter them here.
bool Physics::Matches(const Collider& collider, std::string_view tag) const {
    const GameObject& object = collider.gameObject();
    return !object.IsBeingDestroyed() && (tag.empty() || object.CompareTag(tag));
}

// --- Queries -----------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::Raycast(const physics::Ray& ray, float maxDistance,
                                           std::string_view tag) const {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders_) {
        if (!Matches(*collider, tag))
            continue;
        // Each hit shortens the ray for the colliders after it. The strict comparison below leaves
        // a tie with the earlier collider: of two hits at 5, the one with the lower serial stays.
        const float reach = nearest ? nearest->distance : maxDistance;
        const auto distance = physics::Raycast(collider->WorldShape(), ray, reach);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = RaycastHit{collider, *distance, {}};
    }
    if (nearest)
        nearest->point = ray.origin + glm::normalize(ray.direction) * nearest->distance;
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const physics::Ray& ray, float maxDistance,
                                            std::string_view tag) const {
    std::vector<RaycastHit> hits;
    for (Collider* collider : colliders_) {
        if (!Matches(*collider, tag))
            continue;
        if (const auto distance = physics::Raycast(collider->WorldShape(), ray, maxDistance)) {
            hits.push_back(
                {collider, *distance, ray.origin + glm::normalize(ray.direction) * *distance});
        }
    }
    // Stable: equal distances stay in creation order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::vector<Collider*> Physics::OverlapShape(const physics::Shape& shape,
                                             std::string_view tag) const {
    std::vector<Collider*> found;
    if (physics::IsEmpty(shape))
        return found;
    const physics::Aabb bounds = physics::Bounds(shape);
    for (Collider* collider : colliders_) {
        if (!Matches(*collider, tag))
            continue;
        const physics::Shape other = collider->WorldShape();
        // Emptiness is asked first because the closed-form pair tests in Overlap do not check for
        // it; the bounds test then spares most of the cost of an exact test for distant shapes.
        if (!physics::IsEmpty(other) && bounds.Overlaps(physics::Bounds(other)) &&
            physics::Overlap(shape, other)) {
            found.push_back(collider);
        }
    }
    return found;
}

// --- Trigger pass ------------------------------------------------------------------------------

void Physics::FixedStep(float /*dt*/) {
    // An object destroyed during this frame leaves at its end; until then it must not be seen
    // to end its overlaps (that would be an exit call), so it leaves the world now.
    std::vector<Collider*> leaving;
    // Collected first and removed afterwards, since Remove erases from the vector this loop walks.
    for (Collider* collider : colliders_) {
        if (collider->gameObject().IsBeingDestroyed())
            leaving.push_back(collider);
    }
    for (Collider* collider : leaving) Remove(*collider);

    FindOverlaps();
    CompareWithLast();
    // From here on trigger calls run game code, which may switch colliders off (Remove drops
    // their pairs from overlaps_) or add new ones (they wait for the next step).
    overlaps_.swap(found_);
    // Taken after the sweep above, so only removals made by the trigger calls themselves count as
    // a change.
    removalsAtPass_ = removals_;
    for (const Event& event : events_) Dispatch(event);
}

// Fills found_ with the pairs that overlap now, either from the last search or from a new one.
// shapes_, bounds_ and skip_ run parallel to colliders_, so one index means the same collider in
// each of them.
void Physics::FindOverlaps() {
    const size_t count = colliders_.size();
    shapes_.clear();
    // Shapes are gathered before the shortcut is tried, because SameAsLastSearch compares shapes_
    // with the kept ones.
    for (size_t i = 0; i < count; ++i) shapes_.push_back(colliders_[i]->WorldShape());
    if (SameAsLastSearch()) {
        found_ = lastFound_;
        return;
    }
    bounds_.clear();
    skip_.assign(count, 0);
    for (size_t i = 0; i < count; ++i) {
        if (physics::IsEmpty(shapes_[i])) {
            skip_[i] = 1;
            // The placeholder keeps the indices aligned; skip_ marks the entry as one to leave
            // out.
            bounds_.emplace_back();
        } else {
            bounds_.push_back(physics::Bounds(shapes_[i]));
        }
    }
    // Pairs come in ascending (i, j), and colliders_ is in ascending serial: found_ is sorted.
    found_.clear();
    for (const auto& [i, j] : broadPhase_.FindPairs(bounds_, skip_)) {
        Collider& a = *colliders_[size_t(i)];
        Collider& b = *colliders_[size_t(j)];
        // Two colliders that are both not triggers produce no events, so the exact test is spared.
        if (!a.isTrigger && !b.isTrigger)
            continue;
        if (&a.gameObject() == &b.gameObject())
            continue;
        if (physics::Overlap(shapes_[size_t(i)], shapes_[size_t(j)]))
            found_.push_back({a.serial(), b.serial(), &a, &b});
    }
    lastSearched_.clear();
    lastPoints_.clear();
    for (size_t i = 0; i < count; ++i) {
        // The start offset is recorded before the points are appended, and for shapes without
        // points too, so that the next entry's offset marks where this one ends. A sphere, a hull
        // of 8 points and a hull of 6 get 0, 0 and 8, with 14 points in total.
        lastSearched_.push_back({colliders_[i]->serial(), colliders_[i]->isTrigger,
                                 lastPoints_.size()});
        if (const auto* convex = std::get_if<physics::Convex>(&shapes_[i]))
            lastPoints_.insert(lastPoints_.end(), convex->points.begin(), convex->points.end());
    }
    lastShapes_ = shapes_;
    // Kept apart from overlaps_, which loses pairs in Remove. A collider switched off and on again
    // without moving is therefore found again here, while its pair is missing from overlaps_, and
    // so it is reported as an enter.
    lastFound_ = found_;
}

bool Physics::SameAsLastSearch() const {
    if (lastSearched_.size() != colliders_.size())
        return false;
    // Comparisons are exact, so the slightest movement leads to a new search. The kind of shape is
    // compared before anything else reads lastShapes_[i], which makes the std::get calls below
    // valid.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        const Collider& collider = *colliders_[i];
        const Searched& last = lastSearched_[i];
        if (last.serial != collider.serial() || last.isTrigger != collider.isTrigger ||
            shapes_[i].index() != lastShapes_[i].index()) {
            return false;
        }
        const auto* convex = std::get_if<physics::Convex>(&shapes_[i]);
        if (!convex) {
            if (!std::visit(
                    [&](const auto& shape) {
                        using Kind = std::decay_t<decltype(shape)>;
                        // The visitor is compiled for every kind of shape, so this branch keeps
                        // Convex from needing an equality operator. It is not reached at run time,
                        // as convex shapes are handled below.
                        if constexpr (std::is_same_v<Kind, physics::Convex>)
                            return false;
                        else
                            return shape == std::get<Kind>(lastShapes_[i]);
                    },
                    shapes_[i])) {
                return false;
            }
            continue;
        }
        const physics::Convex& before = std::get<physics::Convex>(lastShapes_[i]);
        const size_t end = i + 1 < lastSearched_.size() ? lastSearched_[i + 1].firstPoint
                                                        : lastPoints_.size();
        // The point counts must agree before std::equal runs, because it reads as many kept points
        // as the current shape has.
        if (convex->radius != before.radius || convex->points.size() != end - last.firstPoint ||
            !std::equal(convex->points.begin(), convex->points.end(),
                        lastPoints_.begin() + std::ptrdiff_t(last.firstPoint))) {
            return false;
        }
    }
    return true;
}

// Walks both sorted lists once, like a merge. With (1,2), (1,4) before and (1,4), (2,3) now, it
// yields exit (1,2), stay (1,4), enter (2,3), so the events come out in pair order as well.
void Physics::CompareWithLast() {
    events_.clear();
    auto less = [](const Pair& x, const Pair& y) {
        return x.first < y.first || (x.first == y.first && x.second < y.second);
    };
    size_t last = 0;
    size_t now = 0;
    while (last < overlaps_.size() || now < found_.size()) {
        if (now == found_.size() ||
            (last < overlaps_.size() && less(overlaps_[last], found_[now]))) {
            events_.push_back({Phase::Exit, overlaps_[last++]});
        } else if (last == overlaps_.size() || less(found_[now], overlaps_[last])) {
            events_.push_back({Phase::Enter, found_[now++]});
        } else {
            events_.push_back({Phase::Stay, found_[now++]});
            ++last;
        }
    }
}

bool Physics::StillOverlapping(const Pair& pair) const {
    // Nothing has left since the pass began: every pair found stands (the common case).
    if (removals_ == removalsAtPass_)
        return true;
    // overlaps_ already holds this pass's pairs, less those Remove has dropped. A collider that a
    // call switches off and on again does not get its pairs back within the pass.
    const auto at = std::lower_bound(
        overlaps_.begin(), overlaps_.end(), pair, [](const Pair& x, const Pair& y) {
            return x.first < y.first || (x.first == y.first && x.second < y.second);
        });
    return at != overlaps_.end() && at->first == pair.first && at->second == pair.second;
}

void Physics::Dispatch(const Event& event) {
    // An ending overlap is told only while both colliders are still in the world; a current one
    // only while neither has left it since the pass began. Checked again between the two sides,
    // since the first side's calls may end it.
    auto stands = [&] {
        Collider* a = event.pair.a.Get();
        Collider* b = event.pair.b.Get();
        if (!a || !b || a->gameObject().IsBeingDestroyed() || b->gameObject().IsBeingDestroyed())
            return false;
        // An ended pair is absent from overlaps_, so its colliders' own state is asked instead.
        if (event.phase == Phase::Exit)
            return a->isActiveAndEnabled() && b->isActiveAndEnabled();
        return StillOverlapping(event.pair);
    };
    if (!stands())
        return;
    Notify(event.phase, *event.pair.a, *event.pair.b);
    if (!stands())
        return;
    Notify(event.phase, *event.pair.b, *event.pair.a);
}

void Physics::Notify(Phase phase, Collider& receiver, Collider& other) {
    // The components are copied into handles first, since a call may add or remove components of
    // this object while the loop runs.
    receivers_.clear();
    for (const auto& component : receiver.gameObject().Components())
        receivers_.emplace_back(component.get());
    // `other` may be destroyed by a call; its handle guards the rest.
    const Handle<Collider> otherHandle(&other);
    for (const Handle<Component>& handle : receivers_) {
        Component* component = handle.Get();
        Collider* target = otherHandle.Get();
        if (!target)
            return;
        // Tested right before each call, so a component that an earlier one destroyed or disabled
        // is passed over.
        if (!component || !component->isActiveAndEnabled())
            continue;
        switch (phase) {
            case Phase::Enter:
                component->OnTriggerEnter(*target);
                break;
            case Phase::Stay:
                component->OnTriggerStay(*target);
                break;
            case Phase::Exit:
                component->OnTriggerExit(*target);
                break;
        }
    }
}

}  // namespace engine
