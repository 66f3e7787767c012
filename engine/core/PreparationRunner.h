#pragma once
// Carried by the loading screens (the splash and the loading stage): every frame it is enabled it
// runs one job of the engine's preparation queue (Preparation.h), so that what the menu and the
// levels need is ready before they show, and no frame of the loading screen carries more than one
// job's cost.

#include "engine/core/Component.h"

namespace engine {

class PreparationRunner final : public Component {
public:
    void Update() override;
};

}  // namespace engine
