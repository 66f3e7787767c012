#pragma once
// Ids of ropes and obstacles in a rope solver. An id carries the generation of its slot, so an id
// kept after its rope was destroyed (and the slot reused) is detected as stale instead of
// silently naming another rope.

#include <cstdint>

namespace engine::rope {

struct RopeId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no rope

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const RopeId&, const RopeId&) = default;
};

struct ObstacleId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no obstacle

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ObstacleId&, const ObstacleId&) = default;
};

enum class RopeEnd { Start = 0, End = 1 };

}  // namespace engine::rope
