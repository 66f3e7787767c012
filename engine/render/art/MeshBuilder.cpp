/*
 * Collects vertices, indices and sub-mesh ranges in one MeshData, which Build finishes with
 * tangents and hands over, leaving the builder empty for another mesh. Vertices come first, since
 * triangles refer to them by the index AddVertex returned.
 */
#include "engine/render/art/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine::art {

// The three arrays grow together, which ComputeTangents relies on when it reads a normal and a UV
// for each position. The normal may have any length but zero.
uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal,
                                const glm::vec2& uv) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(glm::normalize(normal));
    mesh_.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Records the indices added since the last close as {start, count}: 36 indices, a split, then 24
// more give {0, 36} and {36, 24}.
void MeshBuilder::CloseSubMesh() {
    const auto end = static_cast<uint32_t>(mesh_.indices.size());
    mesh_.subMeshes.push_back({subMeshStart_, end - subMeshStart_});
    subMeshStart_ = end;
}

void MeshBuilder::NextSubMesh() {
    CloseSubMesh();
    splitIntoSubMeshes_ = true;
}

void MeshBuilder::Append(const MeshData& mesh, const glm::mat4& transform) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, and
    // it needs a transform that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const uint32_t base = vertexCount();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        AddVertex(glm::vec3(transform * glm::vec4(mesh.positions[i], 1.0f)), normalMatrix * normal,
                  uv);
    }
    // Indices are shifted past the vertices already here. The source's own sub-mesh ranges are not
    // carried over.
    for (uint32_t index : mesh.indices) mesh_.indices.push_back(base + index);
}

std::shared_ptr<MeshData> MeshBuilder::Build() {
    if (splitIntoSubMeshes_)
        CloseSubMesh();
    else
        mesh_.subMeshes.clear();
    ComputeTangents(mesh_);
    auto built = std::make_shared<MeshData>(std::move(mesh_));
    built->revision = 1;
    // A moved-from mesh has no guaranteed contents, so it is reset outright.
    mesh_ = MeshData{};
    subMeshStart_ = 0;
    splitIntoSubMeshes_ = false;
    return built;
}

void ComputeTangents(MeshData& mesh) {
    const size_t count = mesh.positions.size();
    std::vector<glm::vec3> tangent(count, glm::vec3(0.0f));
    std::vector<glm::vec3> bitangent(count, glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        const glm::vec3 e1 = mesh.positions[i1] - mesh.positions[i0];
        const glm::vec3 e2 = mesh.positions[i2] - mesh.positions[i0];
        const glm::vec2 d1 = mesh.uvs[i1] - mesh.uvs[i0];
        const glm::vec2 d2 = mesh.uvs[i2] - mesh.uvs[i0];
        // Twice the signed area of the triangle in UV space. Near zero the UVs give no direction
        // and the division below would blow up, so the triangle adds nothing.
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (std::abs(det) < 1e-12f)
            continue;
        const float r = 1.0f / det;
        const glm::vec3 sdir = (e1 * d2.y - e2 * d1.y) * r;
        const glm::vec3 tdir = (e2 * d1.x - e1 * d2.x) * r;
        for (uint32_t i : {i0, i1, i2}) {
            tangent[i] += sdir;
            bitangent[i] += tdir;
        }
    }
    mesh.tangents.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const glm::vec3& n = mesh.normals[i];
        // Removes the part along the normal, leaving the tangent in the surface plane.
        glm::vec3 t = tangent[i] - n * glm::dot(n, tangent[i]);
        if (glm::dot(t, t) < 1e-12f) {
            // No UV direction here (a pole, a flat fan centre): any vector across the normal.
            t = std::abs(n.x) < 0.9f ? glm::cross(n, glm::vec3(1, 0, 0))
                                     : glm::cross(n, glm::vec3(0, 1, 0));
        }
        t = glm::normalize(t);
        // The sign records mirrored UVs, so the bitangent can be rebuilt as cross(n, t) * w.
        const float w = glm::dot(glm::cross(n, t), bitangent[i]) < 0.0f ? -1.0f : 1.0f;
        mesh.tangents[i] = glm::vec4(t, w);
    }
}

}  // namespace engine::art
