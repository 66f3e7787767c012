/*
 * Sets a rope's rest length anew on each update from the straight-line distance between its two
 * ends. Start finds the cursor that changes the length, or adds one, and picks the end objects;
 * Update does nothing while any of these three is missing.
 */
#include "game/features/rope/RopeLength.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopeObstacle.h"
#include "engine/rope/RopeSolver.h"

void RopeLength::Start() {
    rope = GetComponent<engine::RopeActor>();
    cursor = GetComponent<engine::RopeCursor>();
    if (!cursor) {
        // These settings go only onto a cursor added here; one already on the object keeps its
        // own.
        engine::RopeCursor& added = gameObject().AddComponent<engine::RopeCursor>();
        added.cursorMu = 1.0f;
        added.sourceMu = 0.5f;
        added.direction = false;
        cursor = &added;
    }
    // The rope's end colliders are its pins' bodies; a rope with fewer has no ends to follow.
    const auto ends = gameObject().GetComponentsInChildren<engine::RopeObstacle>(true);
    if (ends.size() >= 2) {
        startPoint = &ends[0]->gameObject();
        endPoint = &ends[1]->gameObject();
    }
    if (engine::RopeActor* actor = rope.Get())
        restLength = actor->restLength();
}

void RopeLength::Update() {
    engine::RopeCursor* ropeCursor = cursor.Get();
    const engine::GameObject* start = startPoint.Get();
    const engine::GameObject* end = endPoint.Get();
    if (!ropeCursor || !start || !end)
        return;
    currentDistance = glm::distance(start->transform().Position(), end->transform().Position());
    // Measured against the length read once in Start, not against the length set last time. It
    // does not feed into newLength.
    deltaDistance = currentDistance - restLength;
    // With the defaults, a distance of 2.0 gives 2.1, 1.0 is raised to 1.5 and 3.45 is cut to 3.5.
    // std::clamp needs minLength to be no greater than maxLength, which the authored fields must
    // respect.
    newLength = std::clamp(currentDistance + restRelaxation, minLength, maxLength);
    ropeCursor->ChangeLength(newLength);
}

namespace {
const engine::ComponentRegistration<RopeLength> registration(
    "RopeLength", [](RopeLength& length, const engine::FieldReader& fields) {
        length.minLength = fields.Float("minLength", length.minLength);
        length.maxLength = fields.Float("maxLength", length.maxLength);
        length.restRelaxation = fields.Float("restRelaxation", length.restRelaxation);
    });
}  // namespace
