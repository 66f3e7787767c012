/*
 * Lays a saved rest state onto a board's ropes and can take a new one. Start lists the ropes with
 * their pins, loads the snapshot that matches the board's name, and hands it to Restore, which
 * writes pin positions and particle states into the scene and the solver. Capture goes the other
 * way. Ropes, pins and particles are matched purely by their position in the lists, so both
 * directions depend on the same order.
 */
#include "game/features/rope/RopeStateSaver.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "game/core/KnotfallController.h"
#include "game/features/pin/PinMovementController.h"

// Gives the resource name without its extension, which Load adds. The object's own name is the
// last part, so renaming a board detaches it from its snapshot; the mode plays no part for
// collection views.
std::string RopeStateSaver::SnapshotPath(bool collectionView, GameMode mode,
                                         const std::string& name) {
    if (collectionView)
        return "CollectionView/" + name;
    return "LevelsData/" + std::string(GameModeName(mode)) + "/" + name;
}

std::vector<RopeStateSaver::RopeData> RopeStateSaver::CollectRopeData() const {
    std::vector<RopeData> out;
    // The order in which the actors are returned becomes the rope order of the snapshot.
    // Rearranging ropes under the board therefore makes existing snapshots land on the wrong
    // ropes.
    for (engine::RopeActor* actor : gameObject().GetComponentsInChildren<engine::RopeActor>()) {
        RopeData rope{actor, {}};
        for (PinMovementController* pin :
             actor->gameObject().GetComponentsInChildren<PinMovementController>(true))
            rope.pins.emplace_back(pin);
        out.push_back(std::move(rope));
    }
    return out;
}

void RopeStateSaver::Start() {
    // The ropes are listed before the snapshot is read: a snapshot can only be laid onto ropes
    // the saver knows.
    if (ropeData.empty())
        ropeData = CollectRopeData();
    const std::string path =
        SnapshotPath(collectionView, KnotfallController::CurrentMode, gameObject().name());
    ropeSaveLoad = RopeSaveLoad::Load(path);
    if (!ropeSaveLoad)
        return;
    std::string error;
    if (!Restore(*ropeSaveLoad, error)) {
        engine::Log::Error(path + ".json: " + error + "; the board keeps its authored set-up");
        return;
    }
    // Runs once all ropes are in place, and only after a successful restore. It is not part of
    // Restore, so code calling that directly has to initialise the pins itself if it needs to.
    for (const RopeData& rope : ropeData) {
        for (const auto& handle : rope.pins) {
            if (PinMovementController* pin = handle.Get())
                pin->InitPin();
        }
    }
}

// Counts may fall short but not exceed what the board has. A snapshot of 3 ropes on a board of 4
// leaves the last rope as authored, and a shorter point list likewise leaves the remaining
// particles or pins alone.
bool RopeStateSaver::Restore(const RopeSaveLoad& snapshot, std::string& error) {
    const auto& entries = snapshot.ropeStateData;
    if (entries.size() > ropeData.size()) {
        error = std::to_string(entries.size()) + " ropes, the board has " +
                std::to_string(ropeData.size());
        return false;
    }
    // Everything is checked before anything is written, so a bad snapshot leaves no trace.
    for (size_t i = 0; i < entries.size(); ++i) {
        engine::RopeActor* actor = ropeData[i].actor.Get();
        const std::string rope = "rope " + std::to_string(i);
        // The writing loop below uses the actor and its solver without testing them again, so it
        // relies on this check.
        if (!actor || !actor->HasRope()) {
            error = rope + " is not on the board";
            return false;
        }
        const size_t particles = actor->solverIndices().size();
        // Each list is checked by itself, as their lengths may differ. The message gives the
        // larger: 12 positions and 14 velocities on a rope of 13 particles are reported as 14.
        if (entries[i].positions.size() > particles || entries[i].velocities.size() > particles) {
            error = rope + " (" + actor->gameObject().name() + ") has " +
                    std::to_string(particles) + " particles, the snapshot " +
                    std::to_string(std::max(entries[i].positions.size(),
                                            entries[i].velocities.size()));
            return false;
        }
        if (entries[i].pinsPos.size() > ropeData[i].pins.size()) {
            error = rope + " (" + actor->gameObject().name() + ") has " +
                    std::to_string(ropeData[i].pins.size()) + " pins, the snapshot " +
                    std::to_string(entries[i].pinsPos.size());
            return false;
        }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const RopeStateData& state = entries[i];
        for (size_t k = 0; k < state.pinsPos.size(); ++k) {
            // A pin that no longer exists is skipped but still takes up its place, so the ones
            // after it get their own positions.
            if (PinMovementController* pin = ropeData[i].pins[k].Get())
                pin->transform().SetPosition(state.pinsPos[k]);
        }
        engine::RopeActor* actor = ropeData[i].actor.Get();
        engine::rope::Solver& solver = actor->solver()->solver();
        // Translates a place along the rope into the solver's particle index; the snapshot holds
        // only the former, so it does not depend on where the solver keeps the rope.
        const std::span<const int> indices = actor->solverIndices();
        for (size_t k = 0; k < state.positions.size(); ++k)
            solver.SetPosition(indices[k], state.positions[k]);
        for (size_t k = 0; k < state.velocities.size(); ++k)
            solver.SetVelocity(indices[k], state.velocities[k]);
    }
    return true;
}

RopeSaveLoad RopeStateSaver::Capture() const {
    RopeSaveLoad snapshot;
    // Before Start has filled the list, the ropes are gathered afresh for this call and not
    // stored, as the method is const.
    for (const RopeData& rope : ropeData.empty() ? CollectRopeData() : ropeData) {
        engine::RopeActor* actor = rope.actor.Get();
        if (!actor || !actor->HasRope())
            continue;
        RopeStateData state;
        const engine::rope::Solver& solver = actor->solver()->solver();
        // Position and velocity are added together, so the two lists have equal length and share
        // the order that Restore walks.
        for (int index : actor->solverIndices()) {
            state.positions.push_back(solver.Position(index));
            state.velocities.push_back(solver.Velocity(index));
        }
        for (const auto& handle : rope.pins) {
            if (const PinMovementController* pin = handle.Get())
                state.pinsPos.push_back(pin->transform().Position());
        }
        snapshot.ropeStateData.push_back(std::move(state));
    }
    return snapshot;
}

namespace {
const engine::ComponentRegistration<RopeStateSaver> registration(
    "RopeStateSaver", [](RopeStateSaver& saver, const engine::FieldReader& fields) {
        // Decides which folder Start reads from; without the field the saver keeps its default.
        saver.collectionView = fields.Bool("collectionView", saver.collectionView);
    });
}  // namespace
