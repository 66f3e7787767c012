/*
 * Dresses one preview rope and the pins beneath it from public fields that the caller sets
 * beforehand. ApplyRope turns group, index and colour into a material and pulses the tube, while
 * ApplyPins swaps the pin models and makes them hop. Both read ropeColor, so a new colour needs
 * both calls. Update then animates the material with the scroll that ApplyRope left behind. Awake
 * has to run first, as ApplyRope returns early without the renderer found there.
 */
#include "game/features/collectionpreview/RopeSkinCollection.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/art/RopePalette.h"
#include "game/features/collection/SkinCatalogue.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/PinModel.h"
#include "kit/configurations/Configs.h"

using VeskKit::Configurations::Configs;
using VeskKit::Configurations::ShopItemUnlockType;

// The tube's thickness is read once, before any pulse, and serves as the resting value that every
// pulse starts from.
void RopeSkinCollection::Awake() {
    renderer_ = GetComponent<engine::MeshRenderer>();
    tube_ = GetComponent<engine::RopeExtrudedRenderer>();
    if (engine::RopeExtrudedRenderer* tube = tube_.Get())
        ropeThickness = tube->thickness;
}

void RopeSkinCollection::ApplyRope() {
    const auto* config = Configs::collectionConfig.get();
    engine::MeshRenderer* renderer = renderer_.Get();
    if (!config || !renderer)
        return;
    // The preview reads any group it does not know as the regular one.
    SkinChoice skin{shopRopeUnlockType, ropeMatIndex};
    // Only the local copy falls back; the field keeps the group it was given, and the index is
    // used unchanged in the regular group.
    if (GroupSize(*config, CollectionType::Ropes, skin.group) < 0)
        skin.group = ShopItemUnlockType::Currency;
    // With no look for this skin, the rope keeps its present material, scroll and thickness.
    const auto look = RopeLookAt(*config, skin);
    if (!look)
        return;
    ropeMat = engine::art::ArtLibrary::GetMaterial((*look->matRopes)[static_cast<size_t>(ropeColor)]);
    renderer->SetSharedMaterial(ropeMat);
    if (engine::RopeExtrudedRenderer* tube = tube_.Get()) {
        // A pulse cut short would leave the tube part way, say at 1.2, and the next would take
        // that as its start and return to it. Ending the old one and resetting first prevents the
        // drift.
        thicknessPulse_.Kill();
        tube->thickness = ropeThickness;
        // From a resting 1.0 the tube swells to 1.4 in 0.1 s and returns in another 0.1 s. The
        // lambdas hold a raw tube pointer, so the link to the tube must stay.
        thicknessPulse_ = engine::Tweens::To([tube] { return tube->thickness; },
                                             [tube](float t) { tube->thickness = t; },
                                             ropeThickness + 0.4f, 0.1f)
                              .SetEase(engine::Ease::InOutQuart)
                              .SetLoops(2, engine::LoopType::Yoyo)
                              .SetUpdate(engine::UpdateType::Real)
                              .SetLink(*tube);
    }
    scroll = look->scroll;
}

void RopeSkinCollection::ApplyPins() {
    const auto* config = Configs::collectionConfig.get();
    if (!config)
        return;
    const auto look = PinLookAt(*config, {shopPinUnlockType, pinIndex}, ropeColor);
    if (!look)
        return;
    for (PinMovementController* pin :
         gameObject().GetComponentsInChildren<PinMovementController>(true)) {
        // The preview layer keeps the new model visible to the preview camera only.
        PutPinModel(*pin, *look, kPreviewLayer);
        engine::Transform& hop = pin->transform();
        // Every hop starts from the ground, so one cut short by the next leaves no pin hanging.
        engine::Tweens::Kill(&hop);
        const glm::vec3 at = hop.LocalPosition();
        hop.SetLocalPosition({at.x, 0.0f, at.z});
        // With the defaults a pin rises from 0 to 1.5 in 0.15 s and comes down in the same time,
        // ending on the ground.
        engine::Tweens::LocalMoveY(hop, pinJumpHeight, pinJumpDur)
            .SetEase(pinJumpEase)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetUpdate(engine::UpdateType::Real);
    }
}

// There is no material until an ApplyRope call has succeeded, so earlier frames do nothing.
void RopeSkinCollection::Update() {
    if (engine::Material* worn = ropeMat.get())
        ApplyScroll(scroll, static_cast<float>(engine::Time::time()), *worn);
}

namespace {
const engine::ComponentRegistration<RopeSkinCollection> registration(
    "RopeSkinCollection", [](RopeSkinCollection& rope, const engine::FieldReader& fields) {
        if (fields.Has("ropeColor")) {
            const int index = art::RopeColorIndex(fields.String("ropeColor"));
            // An unknown colour name is reported and the rope keeps its default colour.
            if (index < 0)
                fields.Error("ropeColor", "a rope colour (Blue, Cyan, ... DarkGreen)");
            else
                rope.ropeColor = static_cast<VeskKit::Configurations::RopeColor>(index);
        }
        rope.pinJumpHeight = fields.Float("pinJumpHeight", rope.pinJumpHeight);
        rope.pinJumpDur = fields.Float("pinJumpDur", rope.pinJumpDur);
    });
}  // namespace
