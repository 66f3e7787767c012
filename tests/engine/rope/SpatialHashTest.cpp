// The spatial hash takes any position a template or a flung rope can give: far away, huge or not a
// number, each lands in a column and is found by the searches that cover it.

#include "engine/rope/SpatialHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace engine::rope {
namespace {

TEST(SpatialHashTest, FarAwayHugeAndNotANumberPositionsAreHashedAndFound) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<glm::vec3> positions = {
        {0.0f, 0.0f, 0.0f},  {0.5f, 0.0f, 0.2f},   {-1e6f, 0.0f, 0.0f},
        {1e9f, 1e9f, -1e9f}, {3e38f, 0.0f, 3e38f}, {nan, 0.0f, nan},
    };
    std::vector<ParticleState> particles(positions.size());
    std::vector<int> items;
    for (size_t i = 0; i < positions.size(); ++i) {
        particles[i].position = positions[i];
        items.push_back(int(i));
    }
    SpatialHash hash;
    hash.Build(items, particles, 0.2f);

    // A search around the board finds the two particles on it.
    std::vector<int> near;
    hash.ForEachNear({-1, -1, -1}, {1, 1, 1}, [&](int item) { near.push_back(item); });
    std::sort(near.begin(), near.end());
    EXPECT_EQ(near, (std::vector<int>{0, 1}));

    // A search over everything finds every particle once, however far apart they lie.
    std::vector<int> all;
    const float big = std::numeric_limits<float>::max();
    hash.ForEachNear({-big, -big, -big}, {big, big, big}, [&](int item) { all.push_back(item); });
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, items);

    // The far particle is found in its own column by its neighbours' search.
    std::vector<int> far;
    hash.ForEachIn(hash.CellOfItem(2), [&](int item) { far.push_back(item); });
    EXPECT_EQ(far, (std::vector<int>{2}));
}

}  // namespace
}  // namespace engine::rope
