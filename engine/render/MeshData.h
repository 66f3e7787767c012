#pragma once
// A mesh as plain CPU-side arrays: what procedural builders (board pieces, the rope tube) produce
// and what the renderer uploads. Triangles are counter-clockwise seen from outside.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;  // xyz tangent, w = handedness of the bitangent
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;    // three per triangle

    // Bumped by whoever changes the arrays, so a renderer re-uploads only what changed.
    uint64_t revision = 0;

    size_t VertexCount() const { return positions.size(); }
    void Clear() {
        positions.clear();
        normals.clear();
        tangents.clear();
        uvs.clear();
        indices.clear();
        ++revision;
    }
};

}  // namespace engine
