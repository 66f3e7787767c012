#include "engine/rope/CandidateGrid.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace engine::rope {

void CandidateGrid::Build(std::span<const int> items, std::span<const ParticleState> particles,
                          std::span<const float> margin, float cellSize) {
    // The occupied columns. A few particles far from the others (flung away, or at a position
    // that is not a number) would make the grid as large as the distance between them: then the
    // grid covers a window of columns around the middle of the particles (their median column),
    // and those outside it lie in its edge columns, where every search reaching the edge reads
    // them. Wider columns instead would put every particle on the board in one.
    inverseCellSize_ = 1.0f / cellSize;
    itemCell_.resize(items.size());
    glm::ivec2 lowest(0), highest(0);
    if (!items.empty()) {
        lowest = glm::ivec2(std::numeric_limits<int>::max());
        highest = glm::ivec2(std::numeric_limits<int>::min());
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const glm::ivec2 cell = CellOf(particles[size_t(items[i])].position);
        itemCell_[i] = cell;
        lowest = glm::min(lowest, cell);
        highest = glm::max(highest, cell);
    }
    const int64_t limit = kColumnsPerEntry * int64_t(items.size()) + kColumnsAlways;
    if ((int64_t(highest.x) - lowest.x + 1) * (int64_t(highest.y) - lowest.y + 1) > limit) {
        int side = 1;
        while (int64_t(side + 1) * (side + 1) <= limit) ++side;
        for (int axis = 0; axis < 2; ++axis) {
            median_.resize(items.size());
            for (size_t i = 0; i < items.size(); ++i) median_[i] = itemCell_[i][axis];
            const auto middle = median_.begin() + std::ptrdiff_t(median_.size() / 2);
            std::nth_element(median_.begin(), middle, median_.end());
            const int64_t from = std::max<int64_t>(lowest[axis], int64_t(*middle) - side / 2);
            lowest[axis] = int(from);
            highest[axis] = int(std::min<int64_t>(highest[axis], from + side - 1));
        }
        for (glm::ivec2& cell : itemCell_) cell = glm::clamp(cell, lowest, highest);
    }
    lowest_ = lowest;
    columns_ = highest.x - lowest.x + 1;
    rows_ = highest.y - lowest.y + 1;
    const size_t cells = size_t(columns_) * size_t(rows_);

    // Counting sort: each column's count, then its start, then the entries in item order.
    start_.assign(cells + 1, 0);
    itemColumn_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const glm::ivec2 cell = itemCell_[i] - lowest;
        itemColumn_[i] = uint32_t(cell.y) * uint32_t(columns_) + uint32_t(cell.x);
        ++start_[itemColumn_[i] + 1];
    }
    for (size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
    const size_t padded = items.size() + size_t(kRunWidth);
    // Padded so that a run's last load stays inside the arrays (searches mask those lanes off).
    item_.assign(padded, -1);
    x_.assign(padded, 0.0f);
    y_.assign(padded, 0.0f);
    z_.assign(padded, 0.0f);
    radius_.assign(padded, 0.0f);
    margin_.assign(padded, 0.0f);
    entryOf_.resize(particles.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const uint32_t e = start_[itemColumn_[i]]++;
        entryOf_[size_t(items[i])] = e;
        const ParticleState& s = particles[size_t(items[i])];
        item_[e] = items[i];
        x_[e] = s.position.x;
        y_[e] = s.position.y;
        z_[e] = s.position.z;
        radius_[e] = s.radius;
        margin_[e] = margin[size_t(items[i])];
    }
    // Filling moved each column's start to the next column's: move them back.
    for (size_t c = cells; c > 0; --c) start_[c] = start_[c - 1];
    if (cells > 0)
        start_[0] = 0;
}

}  // namespace engine::rope
