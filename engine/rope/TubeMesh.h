#pragma once
// The rope's tube: a smooth mesh swept along a centre line (the rope's particles). Rebuilt every
// frame a rope is visible, so it writes into the caller's MeshData and reuses its memory.
//
// The centre line is a Catmull-Rom spline through the points; rings follow it with frames carried
// along by parallel transport (the double-reflection method of Wang et al. 2008, "Computation of
// Rotation Minimizing Frames"), so the tube does not twist where the rope turns, as a frame taken
// from the world's up would wherever the rope points up. U runs along the rope in texture
// repeats (so scrolling U scrolls the texture along the rope), V around it; tangents point
// along U for normal maps.

#include <span>

#include <glm/vec3.hpp>

#include "engine/render/MeshData.h"

namespace engine::rope {

struct TubeSettings {
    float radius = 0.07f;
    // Scales the radius: the renderer's thickness, animated by the skin preview.
    float thickness = 1.0f;
    int sides = 8;
    // Spline points per segment between two particles.
    int subdivisions = 2;
    // Texture repeats per world unit along the rope.
    float uvPerUnit = 1.0f;
    // Flat discs closing both ends.
    bool caps = true;
};

// Rebuilds `mesh` (all arrays) and bumps its revision. Fewer than two points leave it empty.
void BuildTube(std::span<const glm::vec3> centreLine, const TubeSettings& settings, MeshData& mesh);

}  // namespace engine::rope
