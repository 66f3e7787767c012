#pragma once
// Shows the chosen background behind the play board: the camera beside it clears to the base map
// of the chosen background's material, at start and whenever a background is applied while it is
// enabled. Without a catalogue the camera keeps its authored backdrop.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/configurations/ShopItemUnlockType.h"

namespace engine {
class Camera;
}

class BackgroundSkin final : public engine::Component {
public:
    engine::Handle<engine::Camera> camera;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateBack(VeskKit::Configurations::ShopItemUnlockType group, int index);
    void ApplySelectedBack();
};
