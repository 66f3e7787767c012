#include "engine/rope/RopeSimulation.h"

#include <algorithm>

#include "engine/rope/RopeSolver.h"

namespace engine {

void RopeSimulation::Add(RopeSolver& solver) {
    if (std::find(solvers_.begin(), solvers_.end(), &solver) == solvers_.end())
        solvers_.push_back(&solver);
}

void RopeSimulation::Remove(RopeSolver& solver) {
    std::erase(solvers_, &solver);
}

void RopeSimulation::FixedStep(float dt) {
    // Contact listeners may switch solvers off or on; the step covers the solvers enabled as it
    // began and still enabled when their turn comes.
    stepping_.assign(solvers_.begin(), solvers_.end());
    for (const Handle<RopeSolver>& handle : stepping_) {
        RopeSolver* solver = handle.Get();
        if (solver && solver->isActiveAndEnabled() && !solver->gameObject().IsBeingDestroyed())
            solver->Step(dt);
    }
}

}  // namespace engine
