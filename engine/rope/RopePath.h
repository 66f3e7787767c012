#pragma once
// Centre lines for laying out new ropes.

#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine::rope {

float PathLength(std::span<const glm::vec3> path);

// `count` points (at least 2) at equal arc lengths along the polyline, from its first point to
// its last.
std::vector<glm::vec3> Resample(std::span<const glm::vec3> path, int count);

// A path from start to end of the given length: straight when the ends are at least that far
// apart, otherwise a circular arc bowing sideways, in the plane through both ends that contains
// `up`'s perpendicular, so that slack lies flat on the board instead of piling up along the line.
std::vector<glm::vec3> SlackPath(const glm::vec3& start, const glm::vec3& end, float length,
                                 const glm::vec3& up, int points);

// The centre line for a rope of `restLength` laid along `path`: the path itself, unless the path
// is a straight line shorter than the rope; that one is bowed sideways as SlackPath does it
// (with `points` points). Particles laid on a straight line shorter than their rope would be
// squeezed along it, and a rope squeezed along its own line has no sideways push to make it
// buckle: it stays straight and strained, or folds back through itself.
std::vector<glm::vec3> RopeLayout(std::span<const glm::vec3> path, float restLength,
                                  const glm::vec3& up, int points = 64);

}  // namespace engine::rope
