#pragma once
// A plane for dragging along: through its object's position, facing along the object's up axis.
// Drag components project the finger onto it.

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

class DragPlane final : public Component {
public:
    // Where the ray meets the plane, if it does (in front of the ray's origin).
    std::optional<glm::vec3> Intersect(const Ray& ray) const;
};

}  // namespace engine
