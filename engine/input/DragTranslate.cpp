/*
 * Adds up the finger's movement along the drag plane and pays it out to the object's position, at
 * once or eased. The selectable on the same object tells whether and by which finger it is held.
 */
#include "engine/input/DragTranslate.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/DragPlane.h"
#include "engine/input/TouchSelectable.h"
#include "engine/render/Camera.h"

namespace engine {

void DragTranslate::Awake() {
    selectable_ = GetComponent<TouchSelectable>();
}

void DragTranslate::OnEnable() {
    remaining_ = glm::vec3(0.0f);
}

void DragTranslate::Update() {
    TouchSelectable* selectable = selectable_.Get();
    DragPlane* dragPlane = plane.Get();
    Camera* camera = Camera::main();
    if (!selectable || !selectable->IsSelected() || !dragPlane || !camera) {
        // Dropping the rest on release stops the object where it is, with no glide left over for
        // the next drag.
        remaining_ = glm::vec3(0.0f);
        return;
    }
    const Finger& finger = selectable->SelectingFinger();
    const auto now = dragPlane->Intersect(camera->ScreenPointToRay(finger.screenPosition));
    const auto before = dragPlane->Intersect(camera->ScreenPointToRay(finger.lastScreenPosition));
    // If either ray misses the plane, this frame adds no movement, but what was owed before is
    // still paid.
    if (now && before)
        remaining_ += *now - *before;

    // Frame-rate independent easing: the same share of the remaining distance per second.
    const float share = damping < 0.0f ? 1.0f : 1.0f - std::exp(-damping * Time::deltaTime());
    // With damping 10 and a 0.1 s frame the share is about 0.63, so of 1 unit 0.63 is moved and
    // 0.37 carried over.
    const glm::vec3 step = remaining_ * share;
    transform().SetPosition(transform().Position() + step);
    remaining_ -= step;
}

namespace {
const ComponentRegistration<DragTranslate> registration(
    "DragTranslate", [](DragTranslate& drag, const FieldReader& fields) {
        drag.damping = fields.Float("damping", drag.damping);
        fields.Link("plane", drag.plane);
    });
}  // namespace

}  // namespace engine
