#pragma once
// Keeps started routines and resumes each when its wait is over. Owned by the Engine.

#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Routine.h"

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
        int waitFrame;      // frame in which the current wait began
        uint64_t waitStep;  // fixed steps run when the current wait began
        double until;       // end of a seconds wait, in that wait's clock
        bool stopped;       // stop asked; the frame is freed once it is not running
        bool running;
    };
    enum class Phase { Fixed, Frame };
    void Resume(Phase phase);
    bool Ready(const Entry& entry, Phase phase) const;
    bool OwnerAllows(const Entry& entry) const;
    // Runs the routine to its next wait and records when that wait began; false once finished.
    bool Step(size_t index);
    void RemoveFinished();

    Engine& engine_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    uint64_t fixedSteps_ = 0;
    int resuming_ = 0;
};

}  // namespace engine
