// The rope's tube mesh: rings along a smooth centre line, normals out, UVs along the rope.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/physics/Segment.h"
#include "engine/rope/TubeMesh.h"

namespace {

using engine::MeshData;
using engine::rope::BuildTube;
using engine::rope::TubeSettings;

// A quarter circle of radius 1 in the board plane, then a rise: turns in two planes.
std::vector<glm::vec3> BentLine() {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 8; ++i) {
        const float a = glm::half_pi<float>() * float(i) / 8.0f;
        points.emplace_back(std::cos(a), 0.0f, std::sin(a));
    }
    // The arc ends at (0, 0, 1) heading along -x, and these points leave it up and along z, so the
    // line turns a right angle there and out of the arc's plane.
    points.emplace_back(0.0f, 0.3f, 1.2f);
    points.emplace_back(0.0f, 0.6f, 1.3f);
    return points;
}

// Distance from p to the polyline through the centre points.
float DistanceToLine(const std::vector<glm::vec3>& line, const glm::vec3& p) {
    float best = 1e9f;
    for (size_t k = 1; k < line.size(); ++k) {
        // t is the fraction of the way from line[k - 1] to line[k], which is how mix turns it back
        // into a point.
        const float t = engine::physics::ClosestOnSegment(p, line[k - 1], line[k]);
        best = std::min(best, glm::distance(p, glm::mix(line[k - 1], line[k], t)));
    }
    return best;
}

TEST(TubeMesh, RingsFollowTheLineWithUnitNormalsPointingOut) {
    const std::vector<glm::vec3> line = BentLine();
    TubeSettings settings;
    // Caps append vertices and indices of their own, which would break the exact counts below.
    settings.caps = false;
    MeshData mesh;
    BuildTube(line, settings, mesh);

    // Each span between neighbouring points gives `subdivisions` rings, and the last point closes
    // the line with one more: the 11 points of BentLine at 4 subdivisions would give 10 * 4 + 1 =
    // 41.
    const size_t rings = (line.size() - 1) * size_t(settings.subdivisions) + 1;
    // The extra vertex closes the ring on its first position, so that the texture can run up to 1
    // there instead of jumping back to 0.
    const size_t ringSize = size_t(settings.sides) + 1;
    ASSERT_EQ(mesh.VertexCount(), rings * ringSize);
    ASSERT_EQ(mesh.normals.size(), mesh.VertexCount());
    ASSERT_EQ(mesh.uvs.size(), mesh.VertexCount());
    ASSERT_EQ(mesh.tangents.size(), mesh.VertexCount());
    // Neighbouring rings are joined by one quad per side, two triangles or 6 indices each; the
    // extra vertex adds no quad.
    EXPECT_EQ(mesh.indices.size(), (rings - 1) * size_t(settings.sides) * 6);

    for (size_t k = 0; k < rings; ++k) {
        glm::vec3 centre(0.0f);
        // The closing vertex is left out of the mean: counting its position twice would pull the
        // centre towards it.
        for (size_t s = 0; s < size_t(settings.sides); ++s)
            centre += mesh.positions[k * ringSize + s];
        centre /= float(settings.sides);
        // The spline passes through the particles and stays near the polyline between them.
        if (k % size_t(settings.subdivisions) == 0) {
            EXPECT_LT(glm::distance(centre, line[k / size_t(settings.subdivisions)]), 1e-4f);
        } else {
            EXPECT_LT(DistanceToLine(line, centre), 0.05f) << "ring " << k;
        }
        for (size_t s = 0; s < ringSize; ++s) {
            const size_t v = k * ringSize + s;
            const glm::vec3 n = mesh.normals[v];
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
            const glm::vec3 out = mesh.positions[v] - centre;
            // Measured against the radius alone, so the default thickness has to leave the radius
            // unscaled.
            EXPECT_NEAR(glm::length(out), settings.radius, 2e-3f) << "ring " << k;
            // The dot product is |out| times the cosine of the angle between them, so 0.99 lets
            // the normal lean about 8 degrees from straight out.
            EXPECT_GT(glm::dot(n, out), 0.99f * glm::length(out)) << "ring " << k << " side " << s;
            EXPECT_NEAR(glm::dot(glm::vec3(mesh.tangents[v]), n), 0.0f, 1e-3f);
        }
    }
}

TEST(TubeMesh, TrianglesFaceOutwards) {
    const std::vector<glm::vec3> line = BentLine();
    MeshData mesh;
    BuildTube(line, TubeSettings{}, mesh);
    // Whole triangles are needed before the loop reads i + 1 and i + 2.
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[i]];
        const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise. A
        // triangle without area gives zero and fails the strict comparison too.
        const glm::vec3 face = glm::cross(b - a, c - a);
        const glm::vec3 normals = mesh.normals[mesh.indices[i]] +
                                  mesh.normals[mesh.indices[i + 1]] +
                                  mesh.normals[mesh.indices[i + 2]];
        EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3;
    }
}

TEST(TubeMesh, UvsRunAlongTheRopeInRepeatsPerUnit) {
    const std::vector<glm::vec3> line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    TubeSettings settings;
    settings.uvPerUnit = 2.0f;
    settings.caps = false;
    MeshData mesh;
    BuildTube(line, settings, mesh);
    const size_t ringSize = size_t(settings.sides) + 1;
    // Below any u the rope should start with, so the first ring passes the same strictly rising
    // check as the rest.
    float last = -1.0f;
    for (size_t k = 0; k * ringSize < mesh.VertexCount(); ++k) {
        const float u = mesh.uvs[k * ringSize].x;
        EXPECT_GT(u, last);
        last = u;
        for (size_t s = 0; s < ringSize; ++s) {
            EXPECT_FLOAT_EQ(mesh.uvs[k * ringSize + s].x, u);
            EXPECT_FLOAT_EQ(mesh.uvs[k * ringSize + s].y, float(s) / float(settings.sides));
        }
    }
    // Three units of rope at 2 repeats per unit.
    EXPECT_NEAR(last, 6.0f, 1e-4f);
}

TEST(TubeMesh, ThicknessScalesTheRadius) {
    const std::vector<glm::vec3> line = {{0, 0, 0}, {1, 0, 0}};
    for (const float thickness : {0.5f, 1.0f, 2.0f}) {
        TubeSettings settings;
        settings.thickness = thickness;
        MeshData mesh;
        BuildTube(line, settings, mesh);
        // The first `sides` vertices are the ring at the line's start; the caps, left on here,
        // come after the body. The line runs along x, so the distance from it is the length of (y,
        // z).
        for (size_t v = 0; v < size_t(settings.sides); ++v) {
            const glm::vec3& p = mesh.positions[v];
            EXPECT_NEAR(glm::length(glm::vec2(p.y, p.z)), settings.radius * thickness, 1e-5f);
        }
    }
}

TEST(TubeMesh, CapsCloseBothEndsFacingAway) {
    const std::vector<glm::vec3> line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    TubeSettings open;
    open.caps = false;
    MeshData body;
    BuildTube(line, open, body);
    MeshData capped;
    BuildTube(line, TubeSettings{}, capped);
    const size_t sides = size_t(TubeSettings{}.sides);
    // A cap has one centre vertex and a rim of `sides` vertices, with one triangle per side. The
    // rim is not shared with the body, since its normals face along the rope instead of outwards.
    ASSERT_EQ(capped.VertexCount(), body.VertexCount() + 2 * (sides + 1));
    ASSERT_EQ(capped.indices.size(), body.indices.size() + 2 * 3 * sides);
    // The start cap faces -x, the end cap +x; every cap triangle winds that way.
    const glm::vec3 outward[] = {{-1, 0, 0}, {1, 0, 0}};
    for (int cap = 0; cap < 2; ++cap) {
        // The start cap's vertices follow the body's, then the end cap's, each led by its centre.
        // With 8 sides the caps would begin 0 and 9 vertices past the body.
        const size_t first = body.VertexCount() + size_t(cap) * (sides + 1);
        EXPECT_EQ(capped.positions[first], line[cap == 0 ? 0 : 2]);
        for (size_t v = first; v < first + sides + 1; ++v)
            EXPECT_EQ(capped.normals[v], outward[cap]);
        for (size_t t = 0; t < sides; ++t) {
            // Cap triangles follow the body's in the same order: with 8 sides the end cap would
            // start 8 * 3 = 24 indices past the body.
            const size_t i = body.indices.size() + (size_t(cap) * sides + t) * 3;
            const glm::vec3& a = capped.positions[capped.indices[i]];
            const glm::vec3& b = capped.positions[capped.indices[i + 1]];
            const glm::vec3& c = capped.positions[capped.indices[i + 2]];
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), outward[cap]), 0.0f);
        }
    }
}

TEST(TubeMesh, FewerThanTwoPointsLeaveAnEmptyMeshAndEveryBuildBumpsTheRevision) {
    MeshData mesh;
    // The mesh is filled first, so the short lines below must clear what an earlier build left in
    // it.
    BuildTube(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}}, TubeSettings{}, mesh);
    ASSERT_GT(mesh.VertexCount(), 0u);
    const uint64_t revision = mesh.revision;
    for (const std::vector<glm::vec3>& line :
         {std::vector<glm::vec3>{}, std::vector<glm::vec3>{{1, 2, 3}}}) {
        const uint64_t before = mesh.revision;
        BuildTube(line, TubeSettings{}, mesh);
        EXPECT_EQ(mesh.VertexCount(), 0u);
        EXPECT_TRUE(mesh.indices.empty());
        EXPECT_TRUE(mesh.normals.empty());
        // A build that yields nothing still counts as a change, so whoever compares revisions
        // learns that the old geometry is gone.
        EXPECT_EQ(mesh.revision, before + 1);
    }
    EXPECT_EQ(mesh.revision, revision + 2);
}

TEST(TubeMesh, ParticlesOnTopOfEachOtherGiveNoBrokenVertices) {
    // Points coincide at the start and again just before the corner, so two spans have no length
    // and give no direction of their own.
    const std::vector<glm::vec3> line = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    MeshData mesh;
    BuildTube(line, TubeSettings{}, mesh);
    for (size_t v = 0; v < mesh.VertexCount(); ++v) {
        EXPECT_TRUE(std::isfinite(mesh.positions[v].x) && std::isfinite(mesh.positions[v].y));
        // A normal that is not a number fails this as well, because no comparison with it holds.
        EXPECT_NEAR(glm::length(mesh.normals[v]), 1.0f, 1e-4f);
    }
}

}  // namespace
