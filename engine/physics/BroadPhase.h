#pragma once
// Broad phase: which bounding boxes overlap. Sort and sweep along the axis on which the boxes are
// most spread out (across the board, not up): a few hundred colliders cost one sort and a sweep
// that only meets boxes sharing that axis's interval. A grid would need a cell size, and boards
// mix small pins with long boundary walls; the sweep needs none.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine::physics {

class BroadPhase {
public:
    // Every overlapping pair of `boxes`, each once as (lower index, higher index), in ascending
    // order. Boxes flagged in `skip` take no part. The result stays valid until the next call.
    const std::vector<std::pair<int, int>>& FindPairs(std::span<const Aabb> boxes,
                                                      std::span<const uint8_t> skip);

private:
    struct Endpoint {
        float min;
        float max;
        int index;
    };
    std::vector<Endpoint> sorted_;
    std::vector<std::pair<int, int>> pairs_;
};

}  // namespace engine::physics
