// The candidate grid takes any position a template or a flung rope can give: far away, huge or
// not a number, each lands in a column and is found by the searches that cover it; and a search
// by overlap finds exactly the particles whose reaches overlap, wherever the columns fall and
// however far one particle is from the others.

#include "engine/rope/CandidateGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <vector>

namespace engine::rope {
namespace {

struct Cloud {
    std::vector<ParticleState> particles;
    std::vector<float> margin;
    std::vector<int> items;

    void Add(const glm::vec3& position, float radius = 0.0f, float itsMargin = 0.0f) {
        ParticleState s;
        s.position = position;
        s.radius = radius;
        items.push_back(int(particles.size()));
        particles.push_back(s);
        margin.push_back(itsMargin);
    }
};

std::vector<int> Sorted(std::vector<int> items) {
    std::sort(items.begin(), items.end());
    return items;
}

TEST(CandidateGridTest, FarAwayHugeAndNotANumberPositionsAreSortedInAndFound) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Cloud cloud;
    for (const glm::vec3& p : {glm::vec3{0.0f, 0.0f, 0.0f}, glm::vec3{0.5f, 0.0f, 0.2f},
                               glm::vec3{-1e6f, 0.0f, 0.0f}, glm::vec3{1e9f, 1e9f, -1e9f},
                               glm::vec3{3e38f, 0.0f, 3e38f}, glm::vec3{nan, 0.0f, nan}}) {
        cloud.Add(p);
    }
    CandidateGrid grid;
    grid.Build(cloud.items, cloud.particles, cloud.margin, 0.2f);

    // A search over everything finds every particle once, however far apart they lie.
    std::vector<int> all;
    const float big = std::numeric_limits<float>::max();
    grid.ForEachNear({-big, -big, -big}, {big, big, big}, [&](int item) { all.push_back(item); });
    EXPECT_EQ(Sorted(all), cloud.items);

    // The far particle is found by a search around it, and so are the two on the board.
    std::vector<int> far;
    grid.ForEachNear({-1e6f - 1.0f, 0.0f, -1.0f}, {-1e6f + 1.0f, 0.0f, 1.0f},
                     [&](int item) { far.push_back(item); });
    EXPECT_NE(std::find(far.begin(), far.end(), 2), far.end());
    std::vector<int> board;
    grid.ForEachNear({-1, -1, -1}, {1, 1, 1}, [&](int item) { board.push_back(item); });
    for (int item : {0, 1}) EXPECT_NE(std::find(board.begin(), board.end(), item), board.end());
}

TEST(CandidateGridTest, OverlapSearchFindsExactlyTheOverlappingReachesAtAnyColumnSize) {
    // A rope-like scatter: particles of different radii and margins, some stacked in one
    // column, some on column edges.
    Cloud cloud;
    for (int i = 0; i < 200; ++i) {
        const float t = float(i);
        cloud.Add({std::fmod(t * 0.137f, 2.0f) - 1.0f, std::fmod(t * 0.051f, 0.3f),
                   std::fmod(t * 0.291f, 2.0f) - 1.0f},
                  0.05f + 0.02f * float(i % 3), 0.01f * float(i % 5));
    }
    cloud.Add({0.4f, 0.0f, 0.4f}, 0.07f, 0.0f);
    cloud.Add({0.4f, 0.0f, 0.4f}, 0.07f, 0.0f);
    // Flung far off: the finest columns put it in the grid's edge column.
    cloud.Add({1e5f, 0.0f, -1e5f}, 0.07f, 0.0f);
    auto radius = [&](int p) { return cloud.particles[size_t(p)].radius; };
    auto margin = [&](int p) { return cloud.margin[size_t(p)]; };
    auto near = [&](int a, int b) {
        const glm::vec3 d = cloud.particles[size_t(a)].position - cloud.particles[size_t(b)].position;
        const float limit = radius(a) + radius(b) + margin(a) + margin(b);
        return glm::dot(d, d) < limit * limit;
    };
    // No particle reaches farther than this: a search box of its own reach and this one covers
    // every partner.
    constexpr float kFarthest = 0.13f;
    for (float cellSize : {0.05f, 0.2f, 0.21f, 1.0f, 50.0f}) {
        CandidateGrid grid;
        grid.Build(cloud.items, cloud.particles, cloud.margin, cellSize);
        for (int a : cloud.items) {
            const glm::vec3& centre = cloud.particles[size_t(a)].position;
            std::vector<int> found;
            grid.ForEachOverlapping(centre, radius(a), margin(a), radius(a) + margin(a) + kFarthest,
                                    0, [&](int b) { found.push_back(b); });
            std::vector<int> expected;
            for (int b : cloud.items) {
                if (near(a, b))
                    expected.push_back(b);
            }
            ASSERT_EQ(Sorted(found), expected) << "cell size " << cellSize << ", particle " << a;
        }
        // Searching from each particle's next entry finds every overlapping pair once.
        std::vector<std::pair<int, int>> once, all;
        for (int a : cloud.items) {
            grid.ForEachOverlapping(cloud.particles[size_t(a)].position, radius(a), margin(a),
                                    radius(a) + margin(a) + kFarthest, grid.EntryOf(a) + 1,
                                    [&](int b) { once.push_back({std::min(a, b), std::max(a, b)}); });
            for (int b : cloud.items) {
                if (b > a && near(a, b))
                    all.push_back({a, b});
            }
        }
        std::sort(once.begin(), once.end());
        ASSERT_EQ(once, all) << "cell size " << cellSize;
    }
}

}  // namespace
}  // namespace engine::rope
