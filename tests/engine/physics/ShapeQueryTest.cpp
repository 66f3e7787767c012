/*
 * Checks overlap, bounds and ray queries on shapes against results worked out by hand. Each test
 * builds a table or a few shapes, runs the query and compares the answer, with the case name in
 * the failure text. Overlap is tested through both Overlap and OverlapGjk, so the two methods
 * check one another as well as the expectation. Distances and bounds are compared within a small
 * tolerance because the rotated shapes go through float trigonometry. The tests share no state
 * beyond the constant point clouds inside OverlapCases.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/Ray.h"

namespace {

using namespace engine::physics;

// The axis may have any length, since it is normalised here before angleAxis, which needs a unit
// vector. A zero axis has no direction and must not be passed.
glm::mat3 Rotation(float degrees, const glm::vec3& axis) {
    return glm::mat3_cast(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

struct OverlapCase {
    std::string name;
    Shape a;
    Shape b;
    // Holds for both argument orders and for both overlap methods, so one flag serves three
    // checks.
    bool overlaps;
};

// Every pair is clearly apart or clearly overlapping (by 0.05 or more), so both methods must
// agree with the expectation.
std::vector<OverlapCase> OverlapCases() {
    // Static storage keeps the points alive after the function returns, so the returned cases stay
    // usable even if a Convex merely refers to its points.
    static const std::vector<glm::vec3> cloudA = {{0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0.5f}};
    // The same triangle as cloudA raised by 0.5. Radii of 0.1 + 0.1 leave a gap of 0.3, while 0.3
    // + 0.3 = 0.6 bridges the 0.5.
    static const std::vector<glm::vec3> cloudB = {{0, 0.5f, 0}, {1, 0.5f, 0}, {0.5f, 0.5f, 0.5f}};
    // The cases count on a default Box being centred on the origin with half extents of 0.5. A
    // sphere of radius 0.3 at x = 0.75 then reaches 0.45 and enters the face.
    const Box unit{};
    // Turned by 45 degrees the box reaches 0.707 along x, so its bounds start at 0.443, inside the
    // unit box's 0.5. Along the diagonal its face lies at 1.626 - 0.5 = 1.126, well past the unit
    // corner at 0.707.
    const Box tilted{{1.15f, 1.15f, 0.0f}, Rotation(45.0f, {0, 0, 1}), glm::vec3(0.5f)};
    // Expectations come from comparing the distance between cores with the sum of the radii. The
    // crossing capsules have axes 0.15 apart and radii summing to 0.2, so they overlap; raised to
    // 0.3 they don't.
    return {
        {"spheres apart", Sphere{{0, 0, 0}, 0.5f}, Sphere{{1.1f, 0, 0}, 0.5f}, false},
        {"spheres overlap", Sphere{{0, 0, 0}, 0.5f}, Sphere{{0.9f, 0, 0}, 0.5f}, true},
        {"sphere beside capsule middle", Sphere{{0, 0.4f, 0}, 0.2f},
         Capsule{{-1, 0, 0}, {1, 0, 0}, 0.3f}, true},
        {"sphere past capsule end", Sphere{{1.6f, 0, 0}, 0.2f},
         Capsule{{-1, 0, 0}, {1, 0, 0}, 0.3f}, false},
        {"crossing capsules", Capsule{{-1, 0, 0}, {1, 0, 0}, 0.1f},
         Capsule{{0, -1, 0.15f}, {0, 1, 0.15f}, 0.1f}, true},
        {"capsules one above the other", Capsule{{-1, 0, 0}, {1, 0, 0}, 0.1f},
         Capsule{{0, -1, 0.3f}, {0, 1, 0.3f}, 0.1f}, false},
        {"parallel capsules apart", Capsule{{-1, 0, 0}, {1, 0, 0}, 0.2f},
         Capsule{{-1, 0.5f, 0}, {1, 0.5f, 0}, 0.2f}, false},
        {"sphere near box corner", Sphere{{0.7f, 0.7f, 0.7f}, 0.3f}, unit, false},
        {"sphere into box face", Sphere{{0.75f, 0, 0}, 0.3f}, unit, true},
        {"sphere inside box", Sphere{{0, 0, 0}, 0.1f}, unit, true},
        {"boxes apart", unit, Box{{1.1f, 0, 0}, glm::mat3(1.0f), glm::vec3(0.5f)}, false},
        {"boxes overlap", unit, Box{{0.9f, 0.9f, 0}, glm::mat3(1.0f), glm::vec3(0.5f)}, true},
        // Bounds overlap, but the rotated box's corner points away from the unit box's corner.
        {"tilted box beside corner", unit, tilted, false},
        {"tilted box into face", unit,
         Box{{1.15f, 0, 0}, Rotation(45.0f, {0, 0, 1}), glm::vec3(0.5f)}, true},
        // Pairs without a closed form (portal refinement, checked against GJK).
        {"capsule over box face", Capsule{{-1, 0.6f, 0}, {1, 0.6f, 0}, 0.15f}, unit, true},
        {"capsule above box", Capsule{{-1, 0.7f, 0}, {1, 0.7f, 0}, 0.15f}, unit, false},
        {"capsule past box edge", Capsule{{0.8f, 0.8f, -1}, {0.8f, 0.8f, 1}, 0.35f}, unit, false},
        {"sphere on cylinder side", Sphere{{0.6f, 0.5f, 0}, 0.2f},
         Cylinder{{0, 0, 0}, {0, 1, 0}, 0.5f}, true},
        {"sphere off cylinder rim", Sphere{{0.6f, 1.1f, 0}, 0.12f},
         Cylinder{{0, 0, 0}, {0, 1, 0}, 0.5f}, false},
        {"lying cylinder into box", Cylinder{{-1, 0.9f, 0}, {1, 0.9f, 0}, 0.45f}, unit, true},
        {"convex clouds apart", Convex{cloudA, 0.1f}, Convex{cloudB, 0.1f}, false},
        {"convex clouds overlap", Convex{cloudA, 0.3f}, Convex{cloudB, 0.3f}, true},
        {"convex cloud and capsule", Convex{cloudA, 0.1f},
         Capsule{{0.5f, -1, 0}, {0.5f, 1, 0}, 0.1f}, true},
        // No face normal separates these two (they overlap by 0.1 along each); an edge cross
        // product does, by 0.26.
        {"edge to edge apart", unit,
         Box{{1.25f, 0.3f, 1.1f},
             Rotation(45.0f, {0, 0, 1}) * Rotation(45.0f, {1, 0, 0}),
             glm::vec3(0.5f)},
         false},
    };
}

TEST(ShapeOverlapTest, ClosedFormTestsAgreeWithGjk) {
    for (const OverlapCase& c : OverlapCases()) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlaps) << c.name;
        // Overlap must be symmetric: swapping the arguments may take another path for a mixed
        // pair, but not change the answer.
        EXPECT_EQ(Overlap(c.b, c.a), c.overlaps) << c.name << " (swapped)";
        EXPECT_EQ(OverlapGjk(c.a, c.b), c.overlaps) << c.name << " (GJK)";
    }
}

TEST(ShapeOverlapTest, ConvexCloudAgainstCylinderAndEmptyCloud) {
    // A rope-like volume: points along a bent line, grown by the rope's radius.
    const std::vector<glm::vec3> rope = {{-1, 0.1f, 1}, {0, 0.1f, 0.4f}, {1, 0.1f, 1}};
    // The rope's middle point is at height 0.1, between the caps at 0 and 1, so the distance to
    // the axis alone decides.
    const Cylinder bolt{{0, 0, 0}, {0, 1, 0}, 0.25f};
    EXPECT_TRUE(Overlap(Convex{rope, 0.2f}, bolt)) << "0.4 from the axis, radii 0.2 + 0.25";
    EXPECT_FALSE(Overlap(Convex{rope, 0.1f}, bolt)) << "radii 0.1 + 0.25 stay short of 0.4";
    EXPECT_TRUE(Overlap(bolt, Convex{rope, 0.2f}));
    // Above the cylinder's flat cap: a capsule of the same size would reach it, a cylinder not.
    const std::vector<glm::vec3> above = {{-0.2f, 1.15f, 0}, {0.2f, 1.15f, 0}};
    // The points are at 1.15 and the cap at 1. Radius 0.1 comes down to 1.05 and misses; radius
    // 0.2 comes down to 0.95 and enters.
    EXPECT_FALSE(Overlap(Convex{above, 0.1f}, bolt));
    EXPECT_TRUE(Overlap(Convex{above, 0.2f}, bolt));

    // The large radius would cover the bolt if an empty cloud were taken for a point at the
    // origin.
    EXPECT_FALSE(Overlap(Convex{{}, 10.0f}, bolt)) << "a cloud without points holds nothing";
    EXPECT_TRUE(IsEmpty(Convex{{}, 1.0f}));
}

TEST(ShapeBoundsTest, BoundsEncloseEachShapeTightly) {
    struct Case {
        std::string name;
        Shape shape;
        Aabb expected;
    };
    // Grown by 0.5, these two points span -0.5 to 2.5 in x and -0.5 to 1.5 in y.
    const std::vector<glm::vec3> cloud = {{0, 0, 0}, {2, 1, 0}};
    // A quarter turn about y swaps the box's x and z half extents, 1 and 0.25. The capsule gains
    // its radius beyond both ends, the cylinder just sideways.
    const std::vector<Case> cases = {
        {"sphere", Sphere{{1, 2, 3}, 0.5f}, {{0.5f, 1.5f, 2.5f}, {1.5f, 2.5f, 3.5f}}},
        {"capsule",
         Capsule{{0, 0, 0}, {2, 0, 0}, 0.5f},
         {{-0.5f, -0.5f, -0.5f}, {2.5f, 0.5f, 0.5f}}},
        {"upright cylinder has flat caps",
         Cylinder{{0, 0, 0}, {0, 2, 0}, 0.5f},
         {{-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}}},
        {"box turned 90 degrees",
         Box{{0, 0, 0}, Rotation(90.0f, {0, 1, 0}), {1, 0.5f, 0.25f}},
         {{-0.25f, -0.5f, -1}, {0.25f, 0.5f, 1}}},
        {"convex grown by its radius",
         Convex{cloud, 0.5f},
         {{-0.5f, -0.5f, -0.5f}, {2.5f, 1.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        const Aabb b = Bounds(c.shape);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.min[k], c.expected.min[k], 1e-5f) << c.name << " axis " << k;
            EXPECT_NEAR(b.max[k], c.expected.max[k], 1e-5f) << c.name << " axis " << k;
        }
    }
}

TEST(ShapeRaycastTest, FirstEntryDistanceForEveryShape) {
    struct Case {
        std::string name;
        Shape shape;
        Ray ray;
        float maxDistance;
        // Empty when the ray must miss. A start inside the shape counts as a hit at distance 0.
        std::optional<float> expected;
    };
    // Two points grown by a radius act like a capsule: from height 5 the ray meets it at 5 - 0.2 =
    // 4.8.
    const std::vector<glm::vec3> cloud = {{-1, 0, 0}, {1, 0, 0}};
    const glm::vec3 down{0, -1, 0};
    // Distances are lengths in world units, not multiples of the direction, so a direction of
    // length 3 still gives 4.5. The slanted ray goes 2.5 along both x and y to touch the capsule's
    // side at (0.5, 1.5), hence 2.5 times the root of 2.
    const std::vector<Case> cases = {
        {"sphere from above", Sphere{{0, 0, 0}, 0.5f}, {{0, 5, 0}, down}, 10.0f, 4.5f},
        {"sphere beyond reach", Sphere{{0, 0, 0}, 0.5f}, {{0, 5, 0}, down}, 4.0f, std::nullopt},
        {"sphere behind the ray",
         Sphere{{0, 0, 0}, 0.5f},
         {{0, 5, 0}, {0, 1, 0}},
         10.0f,
         std::nullopt},
        {"sphere from inside", Sphere{{0, 0, 0}, 0.5f}, {{0, 0.2f, 0}, down}, 10.0f, 0.0f},
        {"unnormalised direction", Sphere{{0, 0, 0}, 0.5f}, {{0, 5, 0}, {0, -3, 0}}, 10.0f, 4.5f},
        {"box turned 45 degrees, edge up",
         Box{{0, 0, 0}, Rotation(45.0f, {0, 0, 1}), glm::vec3(0.5f)},
         {{0, 5, 0}, down},
         10.0f,
         5.0f - 0.70710678f},
        {"box missed beside it", Box{}, {{0.6f, 5, 0}, down}, 10.0f, std::nullopt},
        {"capsule side", Capsule{{-1, 0, 0}, {1, 0, 0}, 0.25f}, {{0.5f, 5, 0}, down}, 10.0f, 4.75f},
        {"capsule round end",
         Capsule{{-1, 0, 0}, {1, 0, 0}, 0.25f},
         {{3, 0, 0}, {-1, 0, 0}},
         10.0f,
         1.75f},
        {"capsule from inside",
         Capsule{{-1, 0, 0}, {1, 0, 0}, 0.25f},
         {{0.9f, 0.1f, 0}, down},
         10.0f,
         0.0f},
        {"capsule along a slant",
         Capsule{{0, 0, 0}, {0, 2, 0}, 0.5f},
         {{3, 4, 0}, {-1, -1, 0}},
         10.0f,
         2.5f * 1.41421356f},
        {"capsule missed",
         Capsule{{-1, 0, 0}, {1, 0, 0}, 0.25f},
         {{0, 5, 0.3f}, down},
         10.0f,
         std::nullopt},
        {"cylinder flat cap",
         Cylinder{{0, -1, 0}, {0, 1, 0}, 0.5f},
         {{0.3f, 5, 0}, down},
         10.0f,
         4.0f},
        {"cylinder side",
         Cylinder{{0, -1, 0}, {0, 1, 0}, 0.5f},
         {{3, 0.5f, 0}, {-1, 0, 0}},
         10.0f,
         2.5f},
        {"cylinder missed past its cap corner",
         Cylinder{{0, -1, 0}, {0, 1, 0}, 0.5f},
         {{0.6f, 5, 0}, down},
         10.0f,
         std::nullopt},
        {"convex cloud", Convex{cloud, 0.2f}, {{0, 5, 0}, down}, 10.0f, 4.8f},
        {"empty cloud", Convex{{}, 0.2f}, {{0, 5, 0}, down}, 10.0f, std::nullopt},
        {"zero direction", Sphere{}, {{0, 5, 0}, {0, 0, 0}}, 10.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<float> hit = Raycast(c.shape, c.ray, c.maxDistance);
        // Must be fatal: past this point a hit implies that an expected distance exists to be
        // dereferenced.
        ASSERT_EQ(hit.has_value(), c.expected.has_value()) << c.name;
        if (hit) {
            EXPECT_NEAR(*hit, *c.expected, 1e-4f) << c.name;
        }
    }
}

}  // namespace
