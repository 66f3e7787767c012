#pragma once
// The particles of a step sorted into square columns over the board (x, z), for the contact
// candidate search: a dense grid over the occupied columns, filled by a counting sort so that
// building is two linear passes, every column's entries lie next to each other and the columns
// of a row follow each other. A search box is then one run of entries per row it covers, however
// many columns wide, and each entry keeps the particle's position, radius and margin beside it, so
// that a run is tested four entries at a time without touching the particles.
//
// Columns rather than cubes: the board is flat and ropes lie at most a few layers deep, so a
// column holds hardly more particles than a cube would. A rope hanging straight down still works;
// its particles just share a column.
//
// A particle far from the others (flung away, not a number) lies in the edge column nearest it, so
// that the grid never holds far more columns than entries: the searches find the same particles,
// only with a few more entries to test. Which particles a search finds never depends on the
// column size; the order in which it finds them does, and the solver puts its pairs in a fixed
// order afterwards.

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/rope/Particle.h"
#include "engine/rope/Simd.h"

namespace engine::rope {

class CandidateGrid {
public:
    // Sorts `items` (solver indices) by their particles' positions into columns `cellSize`
    // wide, each with its radius and margin[item].
    void Build(std::span<const int> items, std::span<const ParticleState> particles,
               std::span<const float> margin, float cellSize);

    // Calls visit(item) for every item in the columns overlapping the box [min, max] (x and z),
    // and perhaps a few more.
    template <class Visit>
    void ForEachNear(const glm::vec3& min, const glm::vec3& max, Visit&& visit) const {
        const Rows rows = RowsOver(min, max);
        for (int z = rows.first; z <= rows.last; ++z) {
            const Run run = RunOf(rows, z, 0);
            for (uint32_t e = run.begin; e < run.end; ++e) visit(item_[e]);
        }
    }

    // Calls overlap(item) for every item from entry `first` on, in the columns within `box` of
    // `centre`, that is nearer `centre` than radius + its radius + margin + its margin (summed in
    // that order). From the entry after an item's own, a search finds only what lies after it in
    // the grid's order, so that searching from every item finds each near pair once.
    template <class Overlap>
    void ForEachOverlapping(const glm::vec3& centre, float radius, float margin, float box,
                            uint32_t first, Overlap&& overlap) const;
    // An item's entry in the grid's order, by solver index.
    uint32_t EntryOf(int item) const { return entryOf_[size_t(item)]; }

private:
    using Float4 = simd::Float4;
    static constexpr int kRunWidth = simd::kWidth<Float4>;
    // The grid may have this many columns per entry, and this many more, before its columns are
    // made wider.
    static constexpr int64_t kColumnsPerEntry = 4;
    static constexpr int64_t kColumnsAlways = 4096;

    // Columns beyond this many cells from the origin are folded onto it. A particle that far out
    // (a pin authored at 1e9, a rope flung away) would otherwise overflow the conversion to int;
    // out there every particle shares the edge column, which only costs it neighbours it will
    // not touch.
    static constexpr float kMaxCellCoordinate = float(1 << 20);

    // std::floor is a library call on the baseline x86-64 target; this is two instructions (and
    // the clamp two more). NaN goes to the lowest column.
    static int FloorToInt(float x) {
        x = x > kMaxCellCoordinate ? kMaxCellCoordinate
                                   : (x >= -kMaxCellCoordinate ? x : -kMaxCellCoordinate);
        const int truncated = int(x);
        return truncated - (x < float(truncated) ? 1 : 0);
    }
    glm::ivec2 CellOf(const glm::vec3& p) const {
        return {FloorToInt(p.x * inverseCellSize_), FloorToInt(p.z * inverseCellSize_)};
    }

    // The rows [first, last] and columns [left, right] of the grid that a box overlaps, taken
    // into the grid (a box beyond its edge reads the edge columns, where particles beyond it
    // lie); none for a grid of no entries.
    struct Rows {
        int first, last, left, right;
    };
    [[gnu::always_inline]] Rows RowsOver(const glm::vec3& min, const glm::vec3& max) const {
        if (columns_ == 0)
            return {0, -1, 0, 0};
        const glm::ivec2 lo = glm::clamp(CellOf(min) - lowest_, glm::ivec2(0),
                                         glm::ivec2(columns_ - 1, rows_ - 1));
        const glm::ivec2 hi = glm::clamp(CellOf(max) - lowest_, glm::ivec2(0),
                                         glm::ivec2(columns_ - 1, rows_ - 1));
        return {lo.y, hi.y, lo.x, hi.x};
    }
    // The entries from `first` on in row z's columns of `rows`: one run, [begin, end).
    struct Run {
        uint32_t begin, end;
    };
    Run RunOf(const Rows& rows, int z, uint32_t first) const {
        const size_t row = size_t(z) * size_t(columns_);
        return {std::max(first, start_[row + size_t(rows.left)]),
                start_[row + size_t(rows.right) + 1]};
    }

    float inverseCellSize_ = 1.0f;
    glm::ivec2 lowest_{0};  // the lowest occupied column
    int columns_ = 0;       // per row
    int rows_ = 0;
    std::vector<uint32_t> start_;  // column (row by row) -> first entry; one extra at the end
    // The entries, column by column: item, position, radius and margin, padded to a whole run.
    std::vector<int> item_;
    std::vector<float> x_, y_, z_, radius_, margin_;
    std::vector<uint32_t> entryOf_;  // by solver index
    // While building: each item's column, as coordinates and as its place in the grid, and the
    // columns' coordinates along one axis, for their median.
    std::vector<glm::ivec2> itemCell_;
    std::vector<int> median_;
    std::vector<uint32_t> itemColumn_;
};

template <class Overlap>
void CandidateGrid::ForEachOverlapping(const glm::vec3& centre, float radius, float margin,
                                       float box, uint32_t first, Overlap&& overlap) const {
    const glm::vec3 extent(box);
    const Float4 cx = simd::Splat<Float4>(centre.x);
    const Float4 cy = simd::Splat<Float4>(centre.y);
    const Float4 cz = simd::Splat<Float4>(centre.z);
    const Float4 r = simd::Splat<Float4>(radius);
    const Float4 m = simd::Splat<Float4>(margin);
    const Rows rows = RowsOver(centre - extent, centre + extent);
    for (int z = rows.first; z <= rows.last; ++z) {
        const Run run = RunOf(rows, z, first);
        // Lanes past the run's end (the next columns' entries, or padding) are masked off.
        for (uint32_t e = run.begin; e < run.end; e += kRunWidth) {
            const Float4 dx = cx - simd::Load<Float4>(x_.data() + e);
            const Float4 dy = cy - simd::Load<Float4>(y_.data() + e);
            const Float4 dz = cz - simd::Load<Float4>(z_.data() + e);
            const Float4 limit =
                r + simd::Load<Float4>(radius_.data() + e) + m + simd::Load<Float4>(margin_.data() + e);
            int hits = simd::Bits(dx * dx + dy * dy + dz * dz < limit * limit);
            if (run.end - e < uint32_t(kRunWidth))
                hits &= (1 << (run.end - e)) - 1;
            while (hits != 0) {
                const int k = __builtin_ctz(unsigned(hits));
                hits &= hits - 1;
                overlap(item_[e + uint32_t(k)]);
            }
        }
    }
}

}  // namespace engine::rope
