#pragma once
// One rope of the collection's preview board: wears the rope and pin skin the previewer tells it
// (locked skins too), on the preview layer, by the same rules as the play ropes (RopeSkin). A new
// rope look pulses the rope's thickness; a new pin model makes every pin hop.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/features/rope/RopeScroll.h"
#include "kit/configurations/RopeColor.h"
#include "kit/configurations/ShopItemUnlockType.h"

namespace engine {
class Material;
class MeshRenderer;
class RopeExtrudedRenderer;
}  // namespace engine

class RopeSkinCollection final : public engine::Component {
public:
    // The preview's render layer, seen only by the preview camera.
    static constexpr int kPreviewLayer = 10;

    VeskKit::Configurations::RopeColor ropeColor = VeskKit::Configurations::RopeColor::Blue;
    VeskKit::Configurations::ShopItemUnlockType shopRopeUnlockType =
        VeskKit::Configurations::ShopItemUnlockType::Currency;
    int ropeMatIndex = 0;
    VeskKit::Configurations::ShopItemUnlockType shopPinUnlockType =
        VeskKit::Configurations::ShopItemUnlockType::Currency;
    int pinIndex = 0;
    float pinJumpHeight = 1.5f;
    float pinJumpDur = 0.15f;
    engine::Ease pinJumpEase = engine::Ease::OutQuart;
    float ropeThickness = 1.0f;
    RopeScroll scroll;
    std::shared_ptr<engine::Material> ropeMat;

    void Awake() override;
    void Update() override;

    void ApplyRope();
    void ApplyPins();

private:
    engine::Handle<engine::MeshRenderer> renderer_;
    engine::Handle<engine::RopeExtrudedRenderer> tube_;
    engine::Tween thicknessPulse_;
};
