#pragma once
// A dense spatial hash of particles, rebuilt once per step: square columns over the board (x, z)
// hashed into a table twice the particle count, filled by a counting sort so that building is two
// linear passes and the order inside a bucket is the order of insertion (which keeps the solver
// deterministic). Every entry remembers its exact column, so that two columns sharing a bucket
// are told apart and no pair is found twice.
//
// Columns rather than cubes: the board is flat and ropes lie at most a few layers deep, so a
// column holds hardly more particles than a cube would, and a neighbourhood is 9 columns instead
// of 27 cubes. A rope hanging straight down still works; its particles just share a column.

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/rope/Particle.h"

namespace engine::rope {

class SpatialHash {
public:
    // Sorts `items` (solver indices into `particles`) into cells of `cellSize`.
    void Build(std::span<const int> items, std::span<const ParticleState> particles,
               float cellSize);

    // The column (x, z) a position falls in.
    glm::ivec2 CellOf(const glm::vec3& p) const;
    // The column of an item given to the last Build, by solver index.
    const glm::ivec2& CellOfItem(int item) const { return itemCell_[size_t(item)]; }
    // The smallest and largest occupied column coordinates: queries need not look outside them.
    const glm::ivec2& LowestCell() const { return lowest_; }
    const glm::ivec2& HighestCell() const { return highest_; }

    // Calls visit(item) for every item whose position lies in `cell`.
    template <class Visit>
    void ForEachIn(const glm::ivec2& cell, Visit&& visit) const {
        const uint32_t bucket = Bucket(cell);
        for (uint32_t e = start_[bucket]; e < start_[bucket + 1]; ++e) {
            if (cells_[e] == cell)
                visit(entries_[e]);
        }
    }
    // Calls visit(item) for every item in the columns overlapping the box [min, max].
    template <class Visit>
    void ForEachNear(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const;

private:
    static constexpr int64_t kColumnsPerEntryLimit = 16;
    static constexpr int64_t kColumnsAlwaysWalked = 4096;

    uint32_t Bucket(const glm::ivec2& cell) const {
        // Large primes mixed by xor: the usual spatial hash; good enough for cells on a board.
        const uint32_t h = (uint32_t(cell.x) * 92837111u) ^ (uint32_t(cell.y) * 689287499u);
        return h & mask_;
    }

    float inverseCellSize_ = 1.0f;
    uint32_t mask_ = 0;
    glm::ivec2 lowest_{0};
    glm::ivec2 highest_{-1};
    std::vector<uint32_t> start_;       // bucket -> first entry; one extra at the end
    std::vector<int> entries_;          // items, grouped by bucket
    std::vector<glm::ivec2> cells_;     // the exact column of each entry
    std::vector<glm::ivec2> itemCell_;  // by solver index
    std::vector<uint32_t> itemBucket_;  // by position in `items`, while building
};

template <class Visit>
void SpatialHash::ForEachNear(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const {
    const glm::ivec2 lo = glm::max(CellOf(min), lowest_);
    const glm::ivec2 hi = glm::min(CellOf(max), highest_);
    // A box of far more columns than there are entries (a particle far from the board stretches
    // the occupied box, one moving far in a step stretches its search) is answered from the
    // entries instead of column by column, which would take as long as the box is large. No
    // search on a board comes near this, so their order is untouched.
    const int64_t columns = std::max<int64_t>(0, int64_t(hi.x) - lo.x + 1) *
                            std::max<int64_t>(0, int64_t(hi.y) - lo.y + 1);
    if (columns > kColumnsPerEntryLimit * int64_t(entries_.size()) + kColumnsAlwaysWalked) {
        for (size_t e = 0; e < entries_.size(); ++e) {
            const glm::ivec2& c = cells_[e];
            if (c.x >= lo.x && c.x <= hi.x && c.y >= lo.y && c.y <= hi.y)
                visit(entries_[e]);
        }
        return;
    }
    for (int z = lo.y; z <= hi.y; ++z) {
        for (int x = lo.x; x <= hi.x; ++x) ForEachIn({x, z}, visit);
    }
}

}  // namespace engine::rope
