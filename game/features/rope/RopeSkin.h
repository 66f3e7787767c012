#pragma once
// Dresses a rope and its pins in the rope's authored colour: the rope wears the plain rope
// material of that colour and every pin model under a pin's holder takes the colour's pin
// material in its first slot. The chosen skins of the collection come in through the same
// component once the collection exists; until then every rope wears the default skin.

#include "engine/core/Component.h"
#include "kit/configurations/RopeColor.h"

class RopeSkin final : public engine::Component {
public:
    VeskKit::Configurations::RopeColor ropeColor = VeskKit::Configurations::RopeColor::Blue;

    // Runs when created, so that the rope's tension colouring starts from the dressed colour.
    void Awake() override;

    void ApplySelectedRopeColor();
    void ApplySelectedPinColor();
};
