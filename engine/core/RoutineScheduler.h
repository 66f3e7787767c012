#pragma once
// Keeps started routines and resumes each when its wait is over. Owned by the Engine.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/ObjectId.h"

namespace engine {

class Engine;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();

    // Starts `routine` for `owner` (a component id, or null for the engine itself): runs it up to
    // its first wait. Returns a null handle when it finished without waiting.
    RoutineHandle Start(Routine routine, ObjectId owner);
    void Stop(RoutineHandle handle);
    void StopAll(ObjectId owner);
    size_t RunningCount() const;

    // Resumes the routines waiting for a fixed step.
    void AfterFixedStep();
    // Resumes the routines whose frame, time or condition wait is over.
    void AfterFrame();

private:
    struct Entry {
        uint64_t id;
        ObjectId owner;
        Routine::Handle handle;
        int frameStarted;  // a NextFrame wait started in this frame ends in a later one
        double until;      // end of a seconds wait, in the clock of that wait
        bool waitArmed;    // `until` holds the end of the current wait
    };
    enum class Phase { Fixed, Frame };
    void Resume(Phase phase);
    bool Ready(Entry& entry, Phase phase);
    // Runs one step of the routine; false once it has finished.
    bool Step(Entry& entry);

    Engine& engine_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
