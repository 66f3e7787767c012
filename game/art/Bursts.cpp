/*
 * Fills in the settings of two particle bursts, a large slow-falling one in the palette's colours
 * and a small brief one in a single rope's colour. Each call returns a fresh value, so callers may
 * change theirs freely.
 */
#include "game/art/Bursts.h"

#include <glm/common.hpp>

#include "game/art/RopePalette.h"

namespace art {

using engine::ParticleBurst;
using engine::ParticleShape;

ParticleBurst ConfettiBurst() {
    ParticleBurst b;
    b.count = 120;
    b.lifetimeMin = 1.6f;
    b.lifetimeMax = 2.4f;
    b.speedMin = 4.0f;
    b.speedMax = 8.0f;
    b.sizeMin = 0.05f;
    b.sizeMax = 0.08f;
    b.spinMax = 14.0f;
    b.coneAngle = 35.0f;
    b.gravity = {0.0f, -6.0f, 0.0f};
    // Paper catches the air: fast at first, then drifting down.
    b.drag = 1.8f;
    b.shrinkToward = 1.0f;
    b.shape = ParticleShape::Flake;
    // Drops the colours a new burst starts with, so that only the rope colours are left.
    b.colors.clear();
    for (const RopeColorStyle& style : RopeColors()) b.colors.emplace_back(style.color, 1.0f);
    return b;
}

ParticleBurst UntangleBurst(const glm::vec3& ropeColor) {
    ParticleBurst b;
    b.count = 28;
    b.lifetimeMin = 0.3f;
    b.lifetimeMax = 0.55f;
    b.speedMin = 1.5f;
    b.speedMax = 3.0f;
    b.sizeMin = 0.06f;
    b.sizeMax = 0.11f;
    b.coneAngle = 80.0f;
    b.gravity = {0.0f, -2.0f, 0.0f};
    b.drag = 3.0f;
    b.shrinkToward = 0.2f;
    b.shape = ParticleShape::Spark;
    // The second colour is 60% of the way to white: pure red (1, 0, 0) becomes (1, 0.6, 0.6).
    b.colors = {glm::vec4(ropeColor, 1.0f),
                glm::vec4(glm::mix(ropeColor, glm::vec3(1.0f), 0.6f), 1.0f)};
    return b;
}

}  // namespace art
