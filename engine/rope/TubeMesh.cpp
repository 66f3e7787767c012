#include "engine/rope/TubeMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace engine::rope {
namespace {

constexpr int kMinSides = 3;
constexpr int kMaxSides = 64;
constexpr int kMaxSubdivisions = 16;
constexpr float kTinySq = 1e-14f;
// With rings built as cos(a) N + sin(a) (T x N), the bitangent along V is -(normal x tangent):
// the tangent's w is -1 everywhere.
constexpr float kHandedness = -1.0f;

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                     const glm::vec3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 Perpendicular(const glm::vec3& t) {
    const glm::vec3 reference = std::abs(t.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(glm::cross(t, reference), t));
}

// Scratch buffers kept between calls: the tube is rebuilt every frame.
struct Spine {
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> tangents;
    std::vector<glm::vec3> normals;
    std::vector<float> arc;
};

void SampleSpline(std::span<const glm::vec3> p, int subdivisions, Spine& spine) {
    const size_t n = p.size();
    spine.points.clear();
    for (size_t i = 0; i + 1 < n; ++i) {
        // Mirrored phantom points at the ends keep the curve's end tangents along the rope.
        const glm::vec3 p0 = i > 0 ? p[i - 1] : 2.0f * p[0] - p[1];
        const glm::vec3 p3 = i + 2 < n ? p[i + 2] : 2.0f * p[n - 1] - p[n - 2];
        for (int j = 0; j < subdivisions; ++j) {
            spine.points.push_back(
                CatmullRom(p0, p[i], p[i + 1], p3, float(j) / float(subdivisions)));
        }
    }
    spine.points.push_back(p[n - 1]);
}

void FrameSpine(Spine& spine) {
    const size_t m = spine.points.size();
    spine.tangents.resize(m);
    spine.normals.resize(m);
    spine.arc.resize(m);
    glm::vec3 last(1.0f, 0.0f, 0.0f);
    for (size_t k = 0; k < m; ++k) {
        const glm::vec3 d = spine.points[std::min(k + 1, m - 1)] - spine.points[k > 0 ? k - 1 : 0];
        // Particles on top of each other give no direction: keep the last one.
        if (glm::dot(d, d) > kTinySq)
            last = glm::normalize(d);
        spine.tangents[k] = last;
        spine.arc[k] =
            k == 0 ? 0.0f : spine.arc[k - 1] + glm::distance(spine.points[k - 1], spine.points[k]);
    }
    spine.normals[0] = Perpendicular(spine.tangents[0]);
    for (size_t k = 1; k < m; ++k) {
        // Reflect the previous frame in the plane bisecting the two points, then in the plane
        // that brings its tangent onto the new tangent: together a rotation with no twist.
        glm::vec3 r = spine.normals[k - 1];
        glm::vec3 t = spine.tangents[k - 1];
        const glm::vec3 v1 = spine.points[k] - spine.points[k - 1];
        const float c1 = glm::dot(v1, v1);
        if (c1 > kTinySq) {
            r -= (2.0f / c1) * glm::dot(v1, r) * v1;
            t -= (2.0f / c1) * glm::dot(v1, t) * v1;
        }
        const glm::vec3 v2 = spine.tangents[k] - t;
        const float c2 = glm::dot(v2, v2);
        if (c2 > kTinySq)
            r -= (2.0f / c2) * glm::dot(v2, r) * v2;
        // Re-orthogonalise against the tangent so that rounding cannot accumulate.
        r -= glm::dot(r, spine.tangents[k]) * spine.tangents[k];
        spine.normals[k] =
            glm::dot(r, r) > kTinySq ? glm::normalize(r) : Perpendicular(spine.tangents[k]);
    }
}

void AddCap(MeshData& mesh, const glm::vec3& centre, const glm::vec3& outward,
            const glm::vec3& normal, float radius, int sides, float u) {
    const glm::vec3 binormal = glm::cross(outward, normal);
    const uint32_t first = uint32_t(mesh.positions.size());
    mesh.positions.push_back(centre);
    mesh.normals.push_back(outward);
    mesh.tangents.emplace_back(normal, 1.0f);
    mesh.uvs.emplace_back(u, 0.5f);
    for (int s = 0; s < sides; ++s) {
        const float angle = glm::two_pi<float>() * float(s) / float(sides);
        mesh.positions.push_back(centre +
                                 radius * (std::cos(angle) * normal + std::sin(angle) * binormal));
        mesh.normals.push_back(outward);
        mesh.tangents.emplace_back(normal, 1.0f);
        mesh.uvs.emplace_back(u, float(s) / float(sides));
    }
    // The ring runs counter-clockwise around `outward`, so (centre, s, s + 1) faces outwards.
    for (int s = 0; s < sides; ++s) {
        mesh.indices.push_back(first);
        mesh.indices.push_back(first + 1 + uint32_t(s));
        mesh.indices.push_back(first + 1 + uint32_t((s + 1) % sides));
    }
}

}  // namespace

void BuildTube(std::span<const glm::vec3> centreLine, const TubeSettings& settings,
               MeshData& mesh) {
    thread_local Spine spine;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.tangents.clear();
    mesh.uvs.clear();
    mesh.indices.clear();
    ++mesh.revision;
    if (centreLine.size() < 2)
        return;

    const int sides = std::clamp(settings.sides, kMinSides, kMaxSides);
    const int subdivisions = std::clamp(settings.subdivisions, 1, kMaxSubdivisions);
    const float radius = settings.radius * settings.thickness;
    SampleSpline(centreLine, subdivisions, spine);
    FrameSpine(spine);

    const size_t rings = spine.points.size();
    const size_t ringSize = size_t(sides) + 1;  // the seam vertex is doubled for V = 0 and 1
    mesh.positions.reserve(rings * ringSize + (settings.caps ? 2 * (size_t(sides) + 1) : 0));
    for (size_t k = 0; k < rings; ++k) {
        const glm::vec3& t = spine.tangents[k];
        const glm::vec3& n = spine.normals[k];
        const glm::vec3 b = glm::cross(t, n);
        const float u = spine.arc[k] * settings.uvPerUnit;
        for (size_t s = 0; s < ringSize; ++s) {
            const float v = float(s) / float(sides);
            const float angle = glm::two_pi<float>() * v;
            const glm::vec3 out = std::cos(angle) * n + std::sin(angle) * b;
            mesh.positions.push_back(spine.points[k] + radius * out);
            mesh.normals.push_back(out);
            mesh.tangents.emplace_back(t, kHandedness);
            mesh.uvs.emplace_back(u, v);
        }
    }
    // Going round the ring (increasing V) is counter-clockwise seen from the start looking along
    // the rope; with the next ring further along, (k, s) -> (k, s + 1) -> (k + 1, s + 1) winds
    // counter-clockwise seen from outside.
    for (size_t k = 0; k + 1 < rings; ++k) {
        for (size_t s = 0; s < size_t(sides); ++s) {
            const uint32_t a = uint32_t(k * ringSize + s);
            const uint32_t c = uint32_t((k + 1) * ringSize + s);
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, c + 1, a, c + 1, c});
        }
    }
    if (settings.caps) {
        AddCap(mesh, spine.points.front(), -spine.tangents.front(), spine.normals.front(), radius,
               sides, 0.0f);
        AddCap(mesh, spine.points.back(), spine.tangents.back(), spine.normals.back(), radius,
               sides, spine.arc.back() * settings.uvPerUnit);
    }
}

}  // namespace engine::rope
