/*
 * Puts the stored skin choice onto a rope and its pins. Awake dresses both once; after that the
 * two update events read the choice again and redo only the rope or only the pins. Dressing the
 * rope also copies the skin's scroll settings, which Update applies to the worn material each
 * frame. If the catalogue is missing in Awake, the plain look is put on and the later update calls
 * return early.
 */
#include "game/features/rope/RopeSkin.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/art/ArtLibrary.h"
#include "game/art/RopePalette.h"
#include "game/features/collection/CollectionEvents.h"
#include "game/features/collection/SkinCatalogue.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/PinModel.h"
#include "kit/configurations/Configs.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"
#include "kit/events/Handler.h"

using VeskKit::Configurations::Configs;
using VeskKit::Configurations::Constants;
using VeskKit::Configurations::ShopItemUnlockType;
using VeskKit::Database::DatabaseManager;
using VeskKit::Events::Bind;
namespace EM = VeskKit::Events::EventManager;

void RopeSkin::Awake() {
    // Looked up only here, so whether this rope has a catalogue is settled for its lifetime unless
    // the field is set from outside.
    _collectionConfig = Configs::collectionConfig.get();
    meshRendererRope = GetComponent<engine::MeshRenderer>();
    if (!_collectionConfig) {
        DressPlain();
        return;
    }
    ropeType = DatabaseManager::GetInt(Constants::ROPE_SKIN_TYPE, 0);
    pinType = DatabaseManager::GetInt(Constants::PIN_SKIN_TYPE, 0);
    ApplySelectedRopeColor(ropeType);
    ApplySelectedPinColor(pinType);
}

// OnDisable must remove exactly the bindings added here, since they call into this object. An
// event fired while the rope is disabled is not made up for on enabling.
void RopeSkin::OnEnable() {
    EM::OnRopeUpdateFromOffer += Bind<&RopeSkin::UpdateRope>(this);
    EM::OnPinUpdateFromOffer += Bind<&RopeSkin::UpdatePin>(this);
}

void RopeSkin::OnDisable() {
    EM::OnRopeUpdateFromOffer -= Bind<&RopeSkin::UpdateRope>(this);
    EM::OnPinUpdateFromOffer -= Bind<&RopeSkin::UpdatePin>(this);
}

void RopeSkin::UpdateRope(ShopItemUnlockType, int) {
    if (!_collectionConfig)
        return;
    ropeType = DatabaseManager::GetInt(Constants::ROPE_SKIN_TYPE, 0);
    ApplySelectedRopeColor(ropeType);
}

void RopeSkin::UpdatePin(ShopItemUnlockType, int) {
    if (!_collectionConfig)
        return;
    pinType = DatabaseManager::GetInt(Constants::PIN_SKIN_TYPE, 0);
    ApplySelectedPinColor(pinType);
}

// The group comes from the caller, but the index within it is read from the stored choice. Both
// values therefore have to be stored before the update event fires, or the rope is dressed from a
// stale pair.
void RopeSkin::ApplySelectedRopeColor(int group) {
    engine::MeshRenderer* renderer = meshRendererRope.Get();
    if (!renderer || !_collectionConfig)
        return;
    const SkinChoice choice = ReadChoice(*_collectionConfig, CollectionType::Ropes);
    ropeMatIndex = choice.index;
    const std::optional<RopeLook> look =
        RopeLookAt(*_collectionConfig, {static_cast<ShopItemUnlockType>(group), choice.index});
    if (!look) {
        // A group the catalogue does not have: the rope is left without a material.
        ropeMat.reset();
        // The scroll settings keep their last values here; Update applies them only when the
        // renderer has a material.
        renderer->SetSharedMaterial(nullptr);
        return;
    }
    // The colour's enum value is the position in the skin's material list, so that list needs an
    // entry for every colour, in enum order.
    ropeMat = engine::art::ArtLibrary::GetMaterial(
        (*look->matRopes)[static_cast<size_t>(ropeColor)]);
    renderer->SetSharedMaterial(ropeMat);
    scroll = look->scroll;
}

void RopeSkin::ApplySelectedPinColor(int group) {
    if (!_collectionConfig)
        return;
    const SkinChoice choice = ReadChoice(*_collectionConfig, CollectionType::Pins);
    const std::optional<PinLook> look =
        PinLookAt(*_collectionConfig, {static_cast<ShopItemUnlockType>(group), choice.index},
                  ropeColor);
    // Unlike the rope, pins whose skin is not found keep the models they have.
    if (!look)
        return;
    // Rebuilt on each dressing, so repeated skin changes do not pile up duplicate handles.
    pinMovementControllers.clear();
    for (PinMovementController* pin :
         gameObject().GetComponentsInChildren<PinMovementController>(true)) {
        pinMovementControllers.emplace_back(pin);
        PutPinModel(*pin, *look);
    }
}

// Touches materials only: the pin models stay, and each renderer under a pin's holder gets the
// colour's material.
void RopeSkin::DressPlain() {
    const std::string color(art::RopeColorAt(static_cast<int>(ropeColor)).name);
    if (engine::MeshRenderer* renderer = meshRendererRope.Get())
        renderer->SetSharedMaterial(engine::art::ArtLibrary::GetMaterial("Rope/Plain/" + color));
    const auto material = engine::art::ArtLibrary::GetMaterial("PinDefault/" + color);
    for (PinMovementController* pin :
         gameObject().GetComponentsInChildren<PinMovementController>(true)) {
        engine::GameObject* holder = pin->pinHolder.Get();
        if (!holder)
            continue;
        for (engine::MeshRenderer* model :
             holder->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // The whole list is taken, changed and set back, so that slots after the first keep
            // their materials. An empty list is first grown to one slot, because writing to slot 0
            // would otherwise run past its end.
            std::vector<std::shared_ptr<engine::Material>> materials = model->sharedMaterials();
            if (materials.empty())
                materials.resize(1);
            materials[0] = material;
            model->SetSharedMaterials(std::move(materials));
        }
    }
}

void RopeSkin::Update() {
    // The rope wears its own copy of the skin's material (its strain colouring tints it), so the
    // offsets go on what it wears.
    engine::MeshRenderer* renderer = meshRendererRope.Get();
    if (engine::Material* worn = renderer ? renderer->sharedMaterial() : nullptr)
        ApplyScroll(scroll, static_cast<float>(engine::Time::time()), *worn);
}

namespace {
const engine::ComponentRegistration<RopeSkin> registration(
    "RopeSkin", [](RopeSkin& skin, const engine::FieldReader& fields) {
        // A rope without this field keeps the default Blue, and so does one with an unknown name,
        // though that is also reported as an error.
        if (!fields.Has("ropeColor"))
            return;
        // The index is cast straight to the enum, so the palette's order and the order of
        // RopeColor must agree.
        const int index = art::RopeColorIndex(fields.String("ropeColor"));
        if (index < 0)
            fields.Error(
                "ropeColor",
                "a rope colour (Blue, Cyan, Green, Yellow, Orange, Pink, Purple, Red, DarkGreen)");
        else
            skin.ropeColor = static_cast<VeskKit::Configurations::RopeColor>(index);
    });
}  // namespace
