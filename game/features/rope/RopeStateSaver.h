#pragma once
// Opens a board at rest: when a level (or the collection's preview board) starts, its snapshot
// (RopeSaveLoad.h) puts every pin and rope particle where the board once settled, with its
// velocities, before any move or rope check; every pin is then made ready again (InitPin).
//
// The snapshot is found by name: "LevelsData/" + the mode in play + "/" + the board's object name
// (a level root is named "Level <n>"), or "CollectionView/" + the name for the preview board.
// Without one the board keeps its authored set-up. A snapshot that does not fit the board (more
// ropes, particles or pins than it has) is an authoring error: one error naming the file, and
// nothing of it is used.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/GameMode.h"
#include "game/features/rope/RopeSaveLoad.h"

namespace engine {
class RopeActor;
}
class PinMovementController;

class RopeStateSaver final : public engine::Component {
public:
    struct RopeData {
        engine::Handle<engine::RopeActor> actor;
        std::vector<engine::Handle<PinMovementController>> pins;
    };

    std::optional<RopeSaveLoad> ropeSaveLoad;  // the snapshot found at start, if any
    bool collectionView = false;
    std::vector<RopeData> ropeData;

    void Start() override;

    // Where this board's snapshot lives, as a resource name.
    static std::string SnapshotPath(bool collectionView, GameMode mode, const std::string& name);
    // Every active rope below the saver, in hierarchy order, with its pins.
    std::vector<RopeData> CollectRopeData() const;
    // Writes the snapshot into the board; on a mismatch writes nothing and says why in `error`.
    bool Restore(const RopeSaveLoad& snapshot, std::string& error);
    // The board as it is now, in ropeData order (the capture tool's half).
    RopeSaveLoad Capture() const;
};
