#pragma once
// Shows the chosen background behind the play board: the camera beside it clears to the base map
// of the chosen background's material, at start and whenever a background is applied while it is
// enabled. Without a catalogue the camera keeps its authored backdrop.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/configurations/ShopItemUnlockType.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace VeskKit::Configurations {
struct CollectionConfig;
}

class BackgroundSkin final : public engine::Component {
public:
    engine::Handle<engine::Camera> camera;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateBack(VeskKit::Configurations::ShopItemUnlockType group, int index);
    void ApplySelectedBack();

    // The picture of regular background `index` (its material's base map); null when there is
    // no such background.
    static std::shared_ptr<const engine::Texture> TextureOf(
        const VeskKit::Configurations::CollectionConfig& config, int index);
};
