#include "engine/rope/SpatialHash.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <limits>

namespace engine::rope {
namespace {

// std::floor is a library call on the baseline x86-64 target; this is two instructions.
int FloorToInt(float x) {
    const int truncated = int(x);
    return truncated - (x < float(truncated) ? 1 : 0);
}

}  // namespace

glm::ivec2 SpatialHash::CellOf(const glm::vec3& p) const {
    return {FloorToInt(p.x * inverseCellSize_), FloorToInt(p.z * inverseCellSize_)};
}

void SpatialHash::Build(std::span<const int> items, std::span<const ParticleState> particles,
                        float cellSize) {
    inverseCellSize_ = 1.0f / cellSize;
    const uint32_t buckets = std::bit_ceil(uint32_t(std::max<size_t>(2 * items.size(), 16)));
    mask_ = buckets - 1;
    start_.assign(buckets + 1, 0);
    itemBucket_.resize(items.size());
    itemCell_.resize(particles.size());
    lowest_ = glm::ivec2(std::numeric_limits<int>::max());
    highest_ = glm::ivec2(std::numeric_limits<int>::min());
    for (size_t i = 0; i < items.size(); ++i) {
        const glm::ivec2 cell = CellOf(particles[size_t(items[i])].position);
        itemCell_[size_t(items[i])] = cell;
        lowest_ = glm::min(lowest_, cell);
        highest_ = glm::max(highest_, cell);
        itemBucket_[i] = Bucket(cell);
        ++start_[itemBucket_[i] + 1];
    }
    for (uint32_t b = 0; b < buckets; ++b) start_[b + 1] += start_[b];
    entries_.resize(items.size());
    cells_.resize(items.size());
    // Fill each bucket from its start, advancing `start_` as we go: it then holds each bucket's
    // end, which is the next bucket's start, so shifting it by one restores the starts without a
    // second offset array.
    for (size_t i = 0; i < items.size(); ++i) {
        const uint32_t slot = start_[itemBucket_[i]]++;
        entries_[slot] = items[i];
        cells_[slot] = itemCell_[size_t(items[i])];
    }
    for (uint32_t b = buckets; b > 0; --b) start_[b] = start_[b - 1];
    start_[0] = 0;
}

}  // namespace engine::rope
