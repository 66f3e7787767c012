#pragma once
// The engine system that runs the rope solvers: every fixed step it steps each enabled RopeSolver
// component once, in the order they were enabled, just before the physics world's trigger pass
// (which then sees the ropes and their pins where the step left them).

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {

class RopeSolver;

class RopeSimulation final : public EngineSystem {
public:
    static constexpr int kOrder = Physics::kOrder - 10;

    int Order() const override { return kOrder; }
    void FixedStep(float dt) override;

    // Called by solvers as they are enabled and disabled.
    void Add(RopeSolver& solver);
    void Remove(RopeSolver& solver);

private:
    std::vector<RopeSolver*> solvers_;
    std::vector<Handle<RopeSolver>> stepping_;  // the list as the step began
};

}  // namespace engine
