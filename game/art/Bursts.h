#pragma once
// The game's two particle bursts: the confetti of a won level and the puff of sparks where a rope
// comes free.

#include <glm/vec3.hpp>

#include "engine/render/ParticleEmitter.h"

namespace art {

// Paper flakes in the rope colours, thrown up and out, tumbling down for about two seconds.
engine::ParticleBurst ConfettiBurst();
// A quick ring of sparks in the rope's colour, gone in half a second.
engine::ParticleBurst UntangleBurst(const glm::vec3& ropeColor);

}  // namespace art
