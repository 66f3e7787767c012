#pragma once
// Position-based Coulomb friction (Macklin et al. 2014, "Unified Particle Physics for Real-Time
// Applications"): after a contact has pushed a particle out by `penetration`, the slip it made
// along the surface during the substep is undone entirely while it is small (static friction) or
// shortened (dynamic friction).

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine::rope {

// The correction to subtract from the slip `tangential` (relative displacement along the surface
// during this substep).
inline glm::vec3 FrictionCorrection(const glm::vec3& tangential, float penetration,
                                    float staticFriction, float dynamicFriction) {
    // Most contacts of ropes at rest stick: decide that without a square root.
    const float slipSq = glm::dot(tangential, tangential);
    const float stick = staticFriction * penetration;
    if (slipSq <= stick * stick)
        return tangential;
    return tangential * std::min(dynamicFriction * penetration / std::sqrt(slipSq), 1.0f);
}

inline glm::vec3 Tangential(const glm::vec3& v, const glm::vec3& normal) {
    return v - glm::dot(v, normal) * normal;
}

}  // namespace engine::rope
