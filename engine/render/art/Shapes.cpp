/*
 * Generates vertices, normals, UVs and triangles for basic solids and flat shapes, swept tubes and
 * turned profiles, appending them to the caller's MeshBuilder so that several shapes can make up
 * one mesh. Indices are therefore taken from what AddVertex returns or offset by the vertex count
 * at the start. Where a texture runs around a shape, the closing column of vertices is repeated,
 * because the same position needs the coordinate of both the start and the end. SmoothPath adds no
 * geometry: it refines a list of points that can then serve as the path of AddTube.
 */
#include "engine/render/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine::art {
namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// Angle 0 points along +x and a quarter turn along +z; the winding of the round shapes depends on
// this direction.
glm::vec3 AroundY(float radius, float y, float angle) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Outward normal of the profile segment from a to b, in (radius, y).
glm::vec2 ProfileNormal(const ProfilePoint& a, const ProfilePoint& b) {
    // The segment's direction turned a quarter: climbing from (1, 0) to (1, 2) gives (2, 0),
    // pointing away from the axis. An outer wall must therefore be listed from the bottom up, as
    // listing it downwards points the normals inwards.
    const glm::vec2 n(b.y - a.y, -(b.radius - a.radius));
    const float length = glm::length(n);
    return length > 0.0f ? n / length : glm::vec2(1.0f, 0.0f);
}

}  // namespace

// Turns the profile around the y axis, with four vertices of its own for each patch: 5 profile
// points and 32 segments give 4 × 32 × 4 = 512. Sharing none lets neighbouring patches differ in
// normal, as sharp points and facets need. Fewer than two points or three segments add nothing.
void AddLathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments,
              bool faceted) {
    if (profile.size() < 2 || segments < 3)
        return;
    // Arc length up the profile, for V.
    std::vector<float> along(profile.size(), 0.0f);
    for (size_t i = 1; i < profile.size(); ++i) {
        along[i] = along[i - 1] + glm::length(glm::vec2(profile[i].radius - profile[i - 1].radius,
                                                        profile[i].y - profile[i - 1].y));
    }
    // Keeps the V division finite when all the profile points coincide.
    const float total = std::max(along.back(), 1e-6f);
    // Each profile segment gets its own strip of vertices, with normals smoothed at its ends
    // unless the shared point is sharp.
    for (size_t s = 0; s + 1 < profile.size(); ++s) {
        const ProfilePoint& a = profile[s];
        const ProfilePoint& b = profile[s + 1];
        const glm::vec2 own = ProfileNormal(a, b);
        glm::vec2 normalA = own, normalB = own;
        // The strips on both sides of a smooth point add the same two segment normals, so they
        // agree there and the shading runs on without a crease. The first and last points have one
        // segment and keep its normal. Where a profile doubles straight back the point must be
        // sharp, since the two normals would cancel and leave nothing to normalize.
        if (s > 0 && !a.sharp)
            normalA = glm::normalize(own + ProfileNormal(profile[s - 1], a));
        if (s + 2 < profile.size() && !b.sharp)
            normalB = glm::normalize(own + ProfileNormal(b, profile[s + 2]));
        for (int k = 0; k < segments; ++k) {
            const float angle0 = kTwoPi * static_cast<float>(k) / static_cast<float>(segments);
            const float angle1 = kTwoPi * static_cast<float>(k + 1) / static_cast<float>(segments);
            const float u0 = static_cast<float>(k) / static_cast<float>(segments);
            const float u1 = static_cast<float>(k + 1) / static_cast<float>(segments);
            // A faceted patch takes the direction halfway between its two sides for all its
            // corners, so it shades flat around the axis; otherwise each side uses its own angle.
            auto normalAt = [&](const glm::vec2& n, float angle) {
                if (faceted) {
                    const float mid = (angle0 + angle1) * 0.5f;
                    return glm::vec3(n.x * std::cos(mid), n.y, n.x * std::sin(mid));
                }
                return glm::vec3(n.x * std::cos(angle), n.y, n.x * std::sin(angle));
            };
            const uint32_t i0 = builder.AddVertex(
                AroundY(a.radius, a.y, angle0), normalAt(normalA, angle0), {u0, along[s] / total});
            const uint32_t i1 = builder.AddVertex(
                AroundY(a.radius, a.y, angle1), normalAt(normalA, angle1), {u1, along[s] / total});
            const uint32_t i2 =
                builder.AddVertex(AroundY(b.radius, b.y, angle1), normalAt(normalB, angle1),
                                  {u1, along[s + 1] / total});
            const uint32_t i3 =
                builder.AddVertex(AroundY(b.radius, b.y, angle0), normalAt(normalB, angle0),
                                  {u0, along[s + 1] / total});
            // Angles grow from +x towards +z, so seen from outside this order is clockwise in
            // x–z terms and counter-clockwise on the surface.
            builder.AddQuad(i0, i3, i2, i1);
        }
    }
}

// Each face has four vertices of its own, 24 in all, because a corner needs a different normal on
// each of its three faces. In the table u × v equals the normal, which makes the order a, b, d, e
// counter-clockwise from outside; a changed row must keep that.
void AddBox(MeshBuilder& builder, const glm::vec3& size, const glm::vec3& center) {
    const glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 normal, u, v;
    };
    const Face faces[6] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                           {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                           {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    for (const Face& f : faces) {
        // Multiplying by the half size picks out the extent along each axis: for size (2, 4, 6)
        // the +x face lies at x = 1 and reaches ±3 in z and ±2 in y from the centre.
        const glm::vec3 c = center + f.normal * h;
        const glm::vec3 u = f.u * h, v = f.v * h;
        const uint32_t a = builder.AddVertex(c - u - v, f.normal, {0, 1});
        const uint32_t b = builder.AddVertex(c + u - v, f.normal, {1, 1});
        const uint32_t d = builder.AddVertex(c + u + v, f.normal, {1, 0});
        const uint32_t e = builder.AddVertex(c - u + v, f.normal, {0, 0});
        builder.AddQuad(a, b, d, e);
    }
}

// Lays a grid of rings + 1 rows from the bottom pole (polar 0, y = -radius) to the top, with
// segments + 1 columns so that u can reach 1 at the seam. Both counts must be positive, as they
// are divided by.
void AddSphere(MeshBuilder& builder, float radius, int rings, int segments,
               const glm::vec3& center) {
    const uint32_t base = builder.vertexCount();
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(polar) * std::cos(angle), -std::cos(polar),
                              std::sin(polar) * std::sin(angle));
            builder.AddVertex(center + n * radius, n,
                              {static_cast<float>(s) / static_cast<float>(segments),
                               static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        // A pole's row is many vertices at one point, so one of the two triangles in each quad
        // touching it has no area.
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = base + static_cast<uint32_t>(r) * row + static_cast<uint32_t>(s);
            builder.AddQuad(a, a + row, a + row + 1, a + 1);
        }
    }
}

// The UVs come from the position, as on a plane seen from above, so the rim needs no repeated seam
// vertex.
void AddDisc(MeshBuilder& builder, float radius, int segments, float y) {
    const uint32_t centre = builder.AddVertex({0, y, 0}, {0, 1, 0}, {0.5f, 0.5f});
    const uint32_t first = builder.vertexCount();
    for (int s = 0; s < segments; ++s) {
        const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec2 dir(std::cos(angle), std::sin(angle));
        builder.AddVertex({dir.x * radius, y, dir.y * radius}, {0, 1, 0},
                          {0.5f + 0.5f * dir.x, 0.5f - 0.5f * dir.y});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = first + static_cast<uint32_t>(s);
        // The modulo closes the fan: with 4 segments the last triangle joins rim vertices 3 and 0.
        // Passing b before a makes it face up.
        const uint32_t b = first + static_cast<uint32_t>((s + 1) % segments);
        builder.AddTriangle(centre, b, a);
    }
}

// Adds inner and outer vertices in pairs, so segment s starts at index 2s. Here u follows the
// angle, so a closing pair with u = 1 is added instead of wrapping to the first.
void AddRing(MeshBuilder& builder, float innerRadius, float outerRadius, int segments, float y) {
    const uint32_t first = builder.vertexCount();
    for (int s = 0; s <= segments; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(segments);
        const float angle = kTwoPi * t;
        const glm::vec3 dir(std::cos(angle), 0.0f, std::sin(angle));
        builder.AddVertex(dir * innerRadius + glm::vec3(0, y, 0), {0, 1, 0}, {t, 0.0f});
        builder.AddVertex(dir * outerRadius + glm::vec3(0, y, 0), {0, 1, 0}, {t, 1.0f});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = first + static_cast<uint32_t>(s) * 2;
        builder.AddQuad(a, a + 2, a + 3, a + 1);
    }
}

void AddPlane(MeshBuilder& builder, float width, float depth, float y) {
    const float hx = width * 0.5f, hz = depth * 0.5f;
    const uint32_t a = builder.AddVertex({-hx, y, -hz}, {0, 1, 0}, {0, 1});
    const uint32_t b = builder.AddVertex({hx, y, -hz}, {0, 1, 0}, {1, 1});
    const uint32_t c = builder.AddVertex({hx, y, hz}, {0, 1, 0}, {1, 0});
    const uint32_t d = builder.AddVertex({-hx, y, hz}, {0, 1, 0}, {0, 0});
    // The corners were added clockwise as seen from above, so they are taken in reverse to face
    // up.
    builder.AddQuad(a, d, c, b);
}

// Builds a slab standing on y = 0 from one outline, used at several insets and heights: a flat
// top, a two-step bevel and a straight wall. No face is added underneath.
void AddRoundedSlab(MeshBuilder& builder, float width, float depth, float height,
                    float cornerRadius, float bevel) {
    constexpr int kCornerSteps = 10;
    const float hx = width * 0.5f, hz = depth * 0.5f;
    // The radius must stay above the bevel, or insetting the outline would shrink its corners to
    // nothing or turn them inside out. It is also held to half the shorter side, so that side must
    // be more than twice the bevel, or the clamp's bounds would cross.
    cornerRadius = std::clamp(cornerRadius, bevel + 1e-3f, std::min(hx, hz));
    // The outline, counter-clockwise seen from above (+x towards -z): corner centres inset.
    struct OutlinePoint {
        glm::vec2 centre, dir;
    };
    std::vector<OutlinePoint> outline;
    const glm::vec2 centres[4] = {{hx - cornerRadius, hz - cornerRadius},
                                  {hx - cornerRadius, -hz + cornerRadius},
                                  {-hx + cornerRadius, -hz + cornerRadius},
                                  {-hx + cornerRadius, hz - cornerRadius}};
    for (int c = 0; c < 4; ++c) {
        // Each corner sweeps a quarter turn in 11 points, 44 in all. The straight sides need no
        // points of their own: a corner ends in the direction the next one starts with, and the
        // gap between them is the side.
        for (int i = 0; i <= kCornerSteps; ++i) {
            const float angle = glm::half_pi<float>() * (static_cast<float>(c) * -1.0f + 1.0f) -
                                glm::half_pi<float>() * static_cast<float>(i) / kCornerSteps;
            outline.push_back({centres[c], {std::cos(angle), std::sin(angle)}});
        }
    }
    const size_t n = outline.size();
    // Shortening the radius about a fixed corner centre moves corners and straight sides inwards
    // by the same distance.
    auto at = [&](size_t i, float inset, float y) {
        const OutlinePoint& p = outline[i % n];
        const glm::vec2 xz = p.centre + p.dir * (cornerRadius - inset);
        return glm::vec3(xz.x, y, xz.y);
    };
    auto planUv = [&](const glm::vec3& p) {
        return glm::vec2(p.x / width + 0.5f, 0.5f - p.z / depth);
    };
    // Top face: a fan inside the bevel.
    const uint32_t centre = builder.AddVertex({0, height, 0}, {0, 1, 0}, {0.5f, 0.5f});
    const uint32_t topFirst = builder.vertexCount();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 p = at(i, bevel, height);
        builder.AddVertex(p, {0, 1, 0}, planUv(p));
    }
    for (size_t i = 0; i < n; ++i) {
        const auto a = topFirst + static_cast<uint32_t>(i);
        const auto b = topFirst + static_cast<uint32_t>((i + 1) % n);
        builder.AddTriangle(centre, a, b);
    }
    // Bevel and walls: rings from the top edge down, each ring a loop of the outline.
    struct Ring {
        float inset, y;
        float normalUp;  // how much the normal leans up
    };
    // With height 0.2 and bevel 0.05 the rings lie at heights 0.2, 0.185, 0.15 and 0, inset by
    // 0.05, 0.015, 0 and 0. The first one follows the rim of the top face but has its own
    // vertices, as its normals lean outwards.
    const Ring rings[4] = {{bevel, height, 0.85f},
                           {bevel * 0.3f, height - bevel * 0.3f, 0.5f},
                           {0.0f, height - bevel, 0.0f},
                           {0.0f, 0.0f, 0.0f}};
    for (int r = 0; r + 1 < 4; ++r) {
        const uint32_t first = builder.vertexCount();
        for (int side = 0; side < 2; ++side) {
            const Ring& ring = rings[r + side];
            // Going on to n repeats the first point with u = 8, giving 45 vertices a ring. u
            // counts outline points and not distance, so a straight side takes up a single step of
            // it.
            for (size_t i = 0; i <= n; ++i) {
                const OutlinePoint& p = outline[i % n];
                const glm::vec3 out(p.dir.x, 0.0f, p.dir.y);
                const glm::vec3 normal =
                    glm::normalize(out * (1.0f - ring.normalUp) + glm::vec3(0, ring.normalUp, 0));
                const glm::vec3 pos = at(i, ring.inset, ring.y);
                builder.AddVertex(pos, normal,
                                  {static_cast<float>(i) / static_cast<float>(n) * 8.0f,
                                   1.0f - ring.y / std::max(height, 1e-3f)});
            }
        }
        const auto stride = static_cast<uint32_t>(n + 1);
        for (uint32_t i = 0; i < n; ++i)
            builder.AddQuad(first + i, first + stride + i, first + stride + i + 1, first + i + 1);
    }
}

// Catmull-Rom interpolation: the curve passes through every given point, with perSpan samples from
// each span. Four points at 8 a span give 3 × 8 + 1 = 25. Too few points or a perSpan below 1
// return the input unchanged.
std::vector<glm::vec3> SmoothPath(const std::vector<glm::vec3>& points, int perSpan) {
    if (points.size() < 2 || perSpan < 1)
        return points;
    std::vector<glm::vec3> path;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The end spans lack a neighbour on one side, so the end point stands in for it.
        const glm::vec3 p0 = points[i == 0 ? 0 : i - 1];
        const glm::vec3 p1 = points[i];
        const glm::vec3 p2 = points[i + 1];
        const glm::vec3 p3 = points[std::min(i + 2, points.size() - 1)];
        // Stops short of t = 1, which is the next span's t = 0, so joints are not doubled; the
        // very last point is added after the loops.
        for (int s = 0; s < perSpan; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(perSpan);
            const float t2 = t * t, t3 = t2 * t;
            // For points at 0, 1 and 2 along a line, the middle of the first span comes out at
            // 0.4375: the repeated end point makes the curve start slowly.
            path.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t +
                                   (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
        }
    }
    path.push_back(points.back());
    return path;
}

// Sweeps a circle along the path and leaves both ends open. Neighbouring points must differ, the
// path must not turn straight back on itself, and uvRepeatLength must not be zero, or normalizing
// and dividing have no valid result.
void AddTube(MeshBuilder& builder, const std::vector<glm::vec3>& path, float radius, int sides,
             float uvRepeatLength) {
    if (path.size() < 2 || sides < 3)
        return;
    // Parallel-transported frames keep the tube from twisting along the path.
    glm::vec3 tangent = glm::normalize(path[1] - path[0]);
    // Any direction well off the tangent will do to start from; a nearly vertical path takes +x,
    // since +y would almost vanish when flattened below.
    glm::vec3 normal = std::abs(tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    normal = glm::normalize(normal - tangent * glm::dot(normal, tangent));
    float along = 0.0f;
    const uint32_t first = builder.vertexCount();
    const auto stride = static_cast<uint32_t>(sides + 1);
    for (size_t i = 0; i < path.size(); ++i) {
        glm::vec3 next = i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1];
        // Measures distance along the path, so the texture keeps its scale however the points are
        // spaced: 3 units in with a repeat length of 2 gives u = 1.5.
        if (i > 0)
            along += glm::length(path[i] - path[i - 1]);
        // An inner point takes the sum of the steps in and out, which tilts its ring between the
        // two; the end points have just one step to follow.
        const glm::vec3 newTangent =
            glm::normalize(i == 0 ? next : (next + (path[i] - path[i - 1])));
        // Starts from the previous ring's normal and drops the part along the new tangent, so the
        // frame turns only as far as the path bends.
        normal = glm::normalize(normal - newTangent * glm::dot(normal, newTangent));
        tangent = newTangent;
        const glm::vec3 binormal = glm::cross(tangent, normal);
        // The last side repeats the first position with v = 1.
        for (int s = 0; s <= sides; ++s) {
            const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(sides);
            const glm::vec3 n = normal * std::cos(angle) + binormal * std::sin(angle);
            builder.AddVertex(
                path[i] + n * radius, n,
                {along / uvRepeatLength, static_cast<float>(s) / static_cast<float>(sides)});
        }
    }
    for (uint32_t i = 0; i + 1 < path.size(); ++i) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
            const uint32_t a = first + i * stride + s;
            // Going around the ring before moving along the path makes the triangles face
            // outwards, given binormal = tangent × normal.
            builder.AddQuad(a, a + 1, a + stride + 1, a + stride);
        }
    }
}

}  // namespace engine::art
