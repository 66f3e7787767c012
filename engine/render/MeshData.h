#pragma once
// A mesh as plain CPU-side arrays: what procedural builders (board pieces, the rope tube) produce
// and what the renderer uploads. Triangles are counter-clockwise seen from outside.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

// A range of `indices` drawn with one material of the renderer (material i for sub-mesh i).
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;  // xyz tangent, w = handedness of the bitangent
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;  // optional per-vertex colour (particles); empty = white
    std::vector<uint32_t> indices;  // three per triangle
    // Empty: the whole index list is one sub-mesh.
    std::vector<SubMesh> subMeshes;

    // Bumped by whoever changes the arrays, so a renderer re-uploads only what changed.
    uint64_t revision = 0;

    size_t VertexCount() const { return positions.size(); }
    size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(size_t index) const {
        if (subMeshes.empty())
            return {0, static_cast<uint32_t>(indices.size())};
        return subMeshes[index];
    }
    void Clear() {
        positions.clear();
        normals.clear();
        tangents.clear();
        uvs.clear();
        colors.clear();
        indices.clear();
        subMeshes.clear();
        ++revision;
    }
};

}  // namespace engine
