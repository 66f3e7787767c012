#pragma once
// Checks that a procedural mesh is fit to draw, for the tests of every layer that makes meshes.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "engine/render/MeshData.h"

namespace testing_support {

// Every triangle must face the way its vertices' normals say (so back-face culling and lighting
// agree), index inside the mesh, and belong to exactly one sub-mesh; tangents must be usable.
inline void ExpectWellFormed(const std::string& name, const engine::MeshData& mesh) {
    SCOPED_TRACE(name);
    const size_t n = mesh.positions.size();
    ASSERT_GT(n, 0u);
    ASSERT_EQ(mesh.normals.size(), n);
    ASSERT_EQ(mesh.tangents.size(), n);
    ASSERT_EQ(mesh.uvs.size(), n);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    size_t covered = 0;
    for (size_t s = 0; s < mesh.SubMeshCount(); ++s) {
        const engine::SubMesh sub = mesh.GetSubMesh(s);
        EXPECT_EQ(sub.firstIndex, covered);
        covered += sub.indexCount;
    }
    EXPECT_EQ(covered, mesh.indices.size());
    size_t facingWrongWay = 0, triangles = 0;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        ASSERT_LT(std::max({a, b, c}), n);
        const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                          mesh.positions[c] - mesh.positions[a]);
        if (glm::length(face) < 1e-7f)
            continue;  // a sliver at a pole, whose facing is down to rounding
        ++triangles;
        const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        if (glm::dot(face, normal) <= 0.0f)
            ++facingWrongWay;
    }
    EXPECT_GT(triangles, 0u);
    EXPECT_EQ(facingWrongWay, 0u);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 t(mesh.tangents[i]);
        EXPECT_NEAR(glm::length(t), 1.0f, 1e-3f);
        EXPECT_NEAR(glm::dot(t, mesh.normals[i]), 0.0f, 1e-3f);
        EXPECT_TRUE(mesh.tangents[i].w == 1.0f || mesh.tangents[i].w == -1.0f);
    }
}

}  // namespace testing_support
