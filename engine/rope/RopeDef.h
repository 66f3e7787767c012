#pragma once
// How to make a rope: its initial shape, size, mass and stiffness.

#include <glm/vec3.hpp>
#include <vector>

namespace engine::rope {

struct RopeDef {
    // The rope's initial centre line from start to end, at least two points. Particles are laid
    // along it at equal arc lengths; a straight line shorter than the rope is first bowed
    // sideways into an arc of the rope's length (RopeLayout), level with the board.
    std::vector<glm::vec3> path;
    // The rope's rest length; 0 takes the length of the path.
    float restLength = 0.0f;
    float radius = 0.07f;
    // Nominal distance between neighbouring particles; 0 takes 1.5 radii, close enough that the
    // particles' spheres overlap and another rope cannot slip between two of them.
    float spacing = 0.0f;
    float particleMass = 0.05f;
    // XPBD compliances (inverse stiffness, m/N): 0 is rigid.
    float stretchCompliance = 0.0f;
    float bendCompliance = 0.002f;
    // Ends pinned where the path starts and ends (move them with Solver::Attach).
    bool attachStart = true;
    bool attachEnd = true;
};

// Where a rope grows or shrinks when its length changes.
struct Cursor {
    // Position along the rope, 0 at the start, 1 at the end, of the segment where particles are
    // inserted and removed.
    float cursorMu = 1.0f;
    // Position of the particle whose radius and mass new particles copy.
    float sourceMu = 0.5f;
    // Off: the cursor's segment is the one before the cursor position (towards the start); on:
    // the one after it. End particles are never removed.
    bool direction = false;
};

}  // namespace engine::rope
