#pragma once
// Procedural shapes the art is made of. All are built around the origin with y up; sizes are in
// world units.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/art/MeshBuilder.h"

namespace engine::art {

// A point of a lathe profile: distance from the y axis and height. At a sharp point the surface
// folds (a rim, the edge of a flat top) instead of being smoothed across.
struct ProfilePoint {
    float radius;
    float y;
    bool sharp = false;
};

// A surface of revolution around y from a profile listed bottom to top. `segments` around the
// axis; with `faceted` each of them is flat (6 segments make a hexagonal column). U runs around,
// V up the profile.
void AddLathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments,
              bool faceted = false);

void AddBox(MeshBuilder& builder, const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));
void AddSphere(MeshBuilder& builder, float radius, int rings, int segments,
               const glm::vec3& center = glm::vec3(0.0f));
// A flat disc facing up at height y, UVs spanning 0..1 over its diameter.
void AddDisc(MeshBuilder& builder, float radius, int segments, float y = 0.0f);
// A flat ring facing up at height y; U runs around, V from inside to outside.
void AddRing(MeshBuilder& builder, float innerRadius, float outerRadius, int segments,
             float y = 0.0f);
// A quad in the x–z plane facing up, UVs 0..1.
void AddPlane(MeshBuilder& builder, float width, float depth, float y = 0.0f);
// A slab with rounded corners and a bevelled top edge, lying on y = 0.
void AddRoundedSlab(MeshBuilder& builder, float width, float depth, float height,
                    float cornerRadius, float bevel);

// A smooth curve through `points` (Catmull-Rom), `perSpan` samples between neighbours.
std::vector<glm::vec3> SmoothPath(const std::vector<glm::vec3>& points, int perSpan);
// A closed tube along `path` with round caps' worth of flat ends. U runs along the tube, one
// repeat per `uvRepeatLength` units; V runs around.
void AddTube(MeshBuilder& builder, const std::vector<glm::vec3>& path, float radius, int sides,
             float uvRepeatLength);

}  // namespace engine::art
