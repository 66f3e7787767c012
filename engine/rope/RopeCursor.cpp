/*
 * Passes a wanted length and the authored cursor settings to the solver that holds the rope of the
 * RopeActor on the same object.
 */
#include "engine/rope/RopeCursor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

bool RopeCursor::ChangeLength(float length) {
    const RopeActor* actor = GetComponent<RopeActor>();
    // Null for a missing actor and for an actor without a rope, so one test covers both.
    RopeSolver* solver = actor ? actor->solver() : nullptr;
    if (!solver)
        return false;
    return solver->solver().ChangeLength(actor->id(), length,
                                         rope::Cursor{cursorMu, sourceMu, direction});
}

namespace {

const ComponentRegistration<RopeCursor> registration("RopeCursor", [](RopeCursor& cursor,
                                                                      const FieldReader& fields) {
    auto along = [&](std::string_view key, float fallback) {
        const float value = fields.Float(key, fallback);
        // Asking for the inside of the range makes NaN fail too. A cursorMu of 1.5 is reported and
        // the default 1 stays.
        if (value >= 0.0f && value <= 1.0f)
            return value;
        fields.Error(key, "a position along the rope from 0 to 1");
        return fallback;
    };
    cursor.cursorMu = along("cursorMu", cursor.cursorMu);
    cursor.sourceMu = along("sourceMu", cursor.sourceMu);
    cursor.direction = fields.Bool("direction", cursor.direction);
});

}  // namespace
}  // namespace engine
