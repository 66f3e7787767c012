#pragma once
// A rope state snapshot: where every particle of every rope of a board is and how fast it moves,
// and where the ropes' pins stand, kept from the rope physics once the board has settled
// (tools/snapshots/capture.py) so that the board opens already at rest. Entries are in the
// saver's rope order; particles in the rope's solver order, start to end.
//
// Files: assets/LevelsData/<Mode>/Level <n>.json and assets/CollectionView/<name>.json,
//   {"ropeStateData": [{"positions": [[x, y, z], ...], "velocities": [...], "pinsPos": [...]}]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

struct RopeStateData {
    std::vector<glm::vec3> positions;   // world positions of the particles
    std::vector<glm::vec3> velocities;  // same order
    std::vector<glm::vec3> pinsPos;     // world positions of the rope's pins, in pin order
};

struct RopeSaveLoad {
    std::vector<RopeStateData> ropeStateData;

    // The snapshot at a resource name (without ".json"); nothing when there is none. A file
    // that is not a snapshot logs one error naming it and the place inside it, and reads as none.
    static std::optional<RopeSaveLoad> Load(std::string_view resource);
    // Parses a snapshot; on failure `error` says what was wrong where.
    static std::optional<RopeSaveLoad> Parse(std::string_view text, std::string& error);
    // As a file would hold it; floats are written so that they read back bit for bit.
    std::string ToJsonText() const;
};
