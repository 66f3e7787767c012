#pragma once
// Moves a selected object with its finger along a drag plane. The object follows the finger's
// movement (not its position), so picking a pin off-centre does not make it jump. With damping
// above 0 it eases towards where the finger has taken it, at that rate per second; -1 follows at
// once.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class DragPlane;
class TouchSelectable;

class DragTranslate final : public Component {
public:
    float damping = -1.0f;
    // The plane to drag along; also the depth reference for the finger.
    Handle<DragPlane> plane;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Handle<TouchSelectable> selectable_;
    glm::vec3 remaining_{0.0f};  // movement asked by the finger and not yet made
};

}  // namespace engine
