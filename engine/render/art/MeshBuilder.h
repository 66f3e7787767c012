#pragma once
// Builds MeshData piece by piece for the procedural art: vertices and triangles, sub-meshes for
// parts wearing different materials, other meshes appended under a transform, and tangents
// worked out from the UVs at the end (normal maps need them).

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/render/MeshData.h"

namespace engine::art {

class MeshBuilder {
public:
    uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    // Counter-clockwise seen from the side the normals face.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    // Triangles added from now on belong to the next sub-mesh (the first one is open from the
    // start).
    void NextSubMesh();
    // Appends every triangle of `mesh`, moved by `transform`, into the current sub-mesh.
    void Append(const MeshData& mesh, const glm::mat4& transform = glm::mat4(1.0f));
    uint32_t vertexCount() const { return static_cast<uint32_t>(mesh_.positions.size()); }

    // The finished mesh, with tangents.
    std::shared_ptr<MeshData> Build();

private:
    void CloseSubMesh();

    MeshData mesh_;
    uint32_t subMeshStart_ = 0;
    bool splitIntoSubMeshes_ = false;
};

// Tangents from positions, normals and UVs (per-triangle, averaged per vertex).
void ComputeTangents(MeshData& mesh);

}  // namespace engine::art
