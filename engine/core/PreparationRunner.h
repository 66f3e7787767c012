#pragma once
// Carried by the loading screens (the splash and the loading stage): every frame it is enabled it
// runs the engine's preparation queue (Preparation.h) for a slice of the frame, so that what the
// menu and the levels need is ready before they show, and no frame of the loading screen carries
// more than the slice and one job's cost.

#include "engine/core/Component.h"

namespace engine {

class PreparationRunner final : public Component {
public:
    // A loading screen's frame is otherwise idle. Half a millisecond gets the whole queue done in
    // a few dozen of its hundreds of frames and keeps a frame whose last job is a long one (the
    // music's decode) inside the budget.
    static constexpr double kSliceSeconds = 0.0005;

    void Update() override;
};

}  // namespace engine
