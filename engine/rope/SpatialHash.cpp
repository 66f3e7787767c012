#include "engine/rope/SpatialHash.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <limits>

namespace engine::rope {
namespace {

// Columns beyond this many cells from the origin are folded onto it. A particle that far out
// (a pin authored at 1e9, a rope flung away) would otherwise overflow the conversion to int; out
// there every particle shares the edge column, which only costs it neighbours it will not touch.
constexpr float kMaxCellCoordinate = float(1 << 20);

// std::floor is a library call on the baseline x86-64 target; this is two instructions (and the
// clamp two more). NaN goes to the lowest column.
int FloorToInt(float x) {
    x = x > kMaxCellCoordinate ? kMaxCellCoordinate
                               : (x >= -kMaxCellCoordinate ? x : -kMaxCellCoordinate);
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
    // Bounds in locals: kept in members, every store into the arrays would make the compiler
    // reload them.
    glm::ivec2 lowest(std::numeric_limits<int>::max());
    glm::ivec2 highest(std::numeric_limits<int>::min());
    for (size_t i = 0; i < items.size(); ++i) {
        const glm::ivec2 cell = CellOf(particles[size_t(items[i])].position);
        itemCell_[size_t(items[i])] = cell;
        lowest = glm::min(lowest, cell);
        highest = glm::max(highest, cell);
        itemBucket_[i] = Bucket(cell);
        ++start_[itemBucket_[i]];
    }
    lowest_ = lowest;
    highest_ = highest;
    // Each bucket's end: the counts summed up to and including it.
    uint32_t running = 0;
    for (uint32_t b = 0; b < buckets; ++b) {
        running += start_[b];
        start_[b] = running;
    }
    start_[buckets] = running;
    entries_.resize(items.size());
    cells_.resize(items.size());
    // Fill each bucket from its end, taking the items last to first so that they keep their
    // order: `start_` is then left holding each bucket's start.
    for (size_t i = items.size(); i-- > 0;) {
        const uint32_t slot = --start_[itemBucket_[i]];
        entries_[slot] = items[i];
        cells_[slot] = itemCell_[size_t(items[i])];
    }
}

}  // namespace engine::rope
