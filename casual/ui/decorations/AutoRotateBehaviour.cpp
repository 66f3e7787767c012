/*
 * Adds a small turn about z to the object's local rotation in each Update.
 */
#include "casual/ui/decorations/AutoRotateBehaviour.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AutoRotateBehaviour::Update() {
    engine::Transform& t = transform();
    // The step scales with the frame time: at speed 15 a frame of 0.02 s turns the object by -0.3
    // degrees.
    t.SetLocalRotation(t.LocalRotation() * engine::Transform::EulerToQuaternion(
                                               {0.0f, 0.0f, -speed * engine::Time::deltaTime()}));
}

namespace {
const engine::ComponentRegistration<AutoRotateBehaviour> registration(
    "AutoRotateBehaviour", [](AutoRotateBehaviour& rotate, const engine::FieldReader& fields) {
        rotate.speed = fields.Float("speed", rotate.speed);
    });
}  // namespace
