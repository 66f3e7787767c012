#include "game/features/pin/LandingRoom.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/rope/Solver.h"

namespace {

// Moved particles end this much clear of the body, so that the body, added next, has nothing
// left to push.
constexpr float kClearance = 0.005f;
constexpr float kTiny = 1e-6f;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

struct Inside {
    int particle;
    float reach;  // where it is moved to from the axis: touching the body, and a little clear
};

// The side to move everything to: where the particles inside lie on the whole, else across the
// rope at the particle nearest the axis (a rope lying exactly over the middle of the slot).
glm::vec3 SideFor(const engine::rope::Solver& solver, const std::vector<Inside>& inside,
                  const glm::vec3& base) {
    glm::vec3 sum(0.0f);
    int nearest = inside.front().particle;
    float nearestDistance = INFINITY;
    for (const Inside& in : inside) {
        const glm::vec3 offset = Flat(solver.Position(in.particle) - base);
        sum += offset;
        if (glm::length(offset) < nearestDistance) {
            nearestDistance = glm::length(offset);
            nearest = in.particle;
        }
    }
    if (glm::length(sum) > kTiny * static_cast<float>(inside.size()))
        return glm::normalize(sum);
    const auto line = solver.SolverIndices(solver.ParticleRope(nearest));
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != nearest)
            continue;
        const int before = line[i > 0 ? i - 1 : i];
        const int after = line[i + 1 < line.size() ? i + 1 : i];
        const glm::vec3 across =
            Flat(glm::cross(kUp, solver.Position(after) - solver.Position(before)));
        if (glm::length(across) > kTiny)
            return glm::normalize(across);
    }
    return {1.0f, 0.0f, 0.0f};
}

}  // namespace

MovedAside MakeRoomToLand(engine::rope::Solver& solver, const PinBody& body,
                          engine::rope::RopeId own) {
    MovedAside moved;
    std::vector<Inside> inside;
    for (int particle = 0; particle < solver.ParticleCapacity(); ++particle) {
        if (!solver.IsLive(particle))
            continue;
        const engine::rope::RopeId rope = solver.ParticleRope(particle);
        if (rope == own)
            continue;
        const float radius = solver.Radius(rope);
        const glm::vec3 p = solver.Position(particle);
        const float touching = body.radius + radius;
        if (p.y < body.base.y + body.height + radius &&
            glm::length(Flat(p - body.base)) < touching) {
            inside.push_back({particle, touching + kClearance});
            moved.top = std::max(moved.top, p.y + radius - body.base.y);
        }
    }
    moved.particles = static_cast<int>(inside.size());
    if (inside.empty())
        return moved;
    const glm::vec3 side = SideFor(solver, inside, body.base);
    for (const Inside& in : inside) {
        glm::vec3 p = solver.Position(in.particle);
        const glm::vec3 offset = Flat(p - body.base);
        const float along = glm::dot(offset, side);
        const float across = glm::length(offset - along * side);
        // On the circle of reach round the axis, on the chosen side, keeping its place across.
        const float out = std::sqrt(std::max(in.reach * in.reach - across * across, 0.0f));
        if (along < out) {
            p += side * (out - along);
            solver.SetPosition(in.particle, p);
        }
    }
    return moved;
}
