/*
 * Turns shapes given in an object's local frame into world-space spheres, boxes, capsules and
 * cylinders. Each placement reads scale as the length of a matrix column and direction as that
 * column normalised. Capsules and cylinders share PlaceAxial and differ only in where their two
 * end points are put.
 */
#include "engine/physics/LocalShapes.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine::physics {
namespace {

glm::vec3 Point(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

// Column k is where local axis k lands in the world, so its length is the scale along that axis.
glm::vec3 Column(const glm::mat4& m, int k) {
    return glm::vec3(m[k]);
}

// A round shape along one local axis, in world terms.
struct Axial {
    glm::vec3 center;
    glm::vec3 axis;  // unit
    float halfHeight;
    float radius;
};

Axial PlaceAxial(const glm::mat4& toWorld, const glm::vec3& center, float radius, float height,
                 int direction) {
    // A direction outside 0 to 2 falls back to y, which also keeps the column index in range.
    const int k = direction >= 0 && direction <= 2 ? direction : 1;
    const glm::vec3 along = Column(toWorld, k);
    const float alongScale = glm::length(along);
    const float acrossScale = std::max(glm::length(Column(toWorld, (k + 1) % 3)),
                                       glm::length(Column(toWorld, (k + 2) % 3)));
    // With a zero scale the axis is the zero vector instead of a division by zero; halfHeight is
    // zero as well, so both ends fall on the centre.
    const glm::vec3 axis = alongScale > 0.0f ? along / alongScale : glm::vec3(0.0f);
    return {Point(toWorld, center), axis, 0.5f * height * alongScale, radius * acrossScale};
}

}  // namespace

Sphere PlaceSphere(const glm::mat4& toWorld, const glm::vec3& center, float radius) {
    const float scale = std::max({glm::length(Column(toWorld, 0)), glm::length(Column(toWorld, 1)),
                                  glm::length(Column(toWorld, 2))});
    return {Point(toWorld, center), radius * scale};
}

Box PlaceBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size) {
    Box box;
    box.center = Point(toWorld, center);
    for (int k = 0; k < 3; ++k) {
        const glm::vec3 column = Column(toWorld, k);
        const float scale = glm::length(column);
        // A zero scale flattens the box to nothing along that axis, whichever way it points.
        if (scale > 0.0f)
            box.axes[k] = column / scale;
        // The absolute value makes a negative size give the same box as a positive one.
        box.halfExtents[k] = 0.5f * std::abs(size[k]) * scale;
    }
    return box;
}

Capsule PlaceCapsule(const glm::mat4& toWorld, const glm::vec3& center, float radius, float height,
                     int direction) {
    const Axial a = PlaceAxial(toWorld, center, radius, height, direction);
    // The caps lie within the height, so the segment is shorter by one radius at each end. Radius
    // 0.5 and height 3 with scale 2 along and 1 across give halfHeight 3 and halfSegment 2.5. The
    // clamp at zero turns a short capsule into a sphere.
    const float halfSegment = std::max(a.halfHeight - a.radius, 0.0f);
    return {a.center - a.axis * halfSegment, a.center + a.axis * halfSegment, a.radius};
}

Cylinder PlaceCylinder(const glm::mat4& toWorld, const glm::vec3& center, float radius,
                       float height, int direction) {
    const Axial a = PlaceAxial(toWorld, center, radius, height, direction);
    return {a.center - a.axis * a.halfHeight, a.center + a.axis * a.halfHeight, a.radius};
}

}  // namespace engine::physics
