#pragma once
// Dresses a rope and its pins in the skins the player has chosen: the rope wears the chosen rope
// skin's material for its authored colour and scrolls its maps as the skin says; every pin gets
// the chosen pin skin's model, whose material slot matIndex takes the colour's pin material.
// Dressed when created (so the rope's strain colouring starts from the dressed look) and again
// whenever a rope or pin skin is applied while the rope is enabled; cleared ropes (deactivated)
// are left as they are. Without a catalogue the authored look stays.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/features/rope/RopeScroll.h"
#include "kit/configurations/CollectionConfig.h"
#include "kit/configurations/RopeColor.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class PinMovementController;

class RopeSkin final : public engine::Component {
public:
    VeskKit::Configurations::RopeColor ropeColor = VeskKit::Configurations::RopeColor::Blue;
    std::vector<engine::Handle<PinMovementController>> pinMovementControllers;
    const VeskKit::Configurations::CollectionConfig* _collectionConfig = nullptr;
    engine::Handle<engine::MeshRenderer> meshRendererRope;
    std::shared_ptr<engine::Material> ropeMat;
    // The scroll speeds, the axes and the maps that scroll, copied from the rope skin's record.
    RopeScroll scroll;
    int ropeType = 0;
    int pinType = 0;
    int ropeMatIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Both ignore the skin they are told of and dress from the stored choice.
    void UpdateRope(VeskKit::Configurations::ShopItemUnlockType unlockType, int ropeMatId);
    void UpdatePin(VeskKit::Configurations::ShopItemUnlockType unlockType, int pinIndex);

    void ApplySelectedRopeColor(int group);
    void ApplySelectedPinColor(int group);

private:
    // Without a catalogue (its asset missing): the plain rope and the authored pin models in the
    // rope's colour.
    void DressPlain();
};
