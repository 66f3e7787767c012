#include "game/features/rope/RopeSkin.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/art/ArtLibrary.h"
#include "game/art/RopePalette.h"
#include "game/features/pin/PinMovementController.h"

namespace {
std::string ColorName(VeskKit::Configurations::RopeColor color) {
    return std::string(art::RopeColorAt(static_cast<int>(color)).name);
}
}  // namespace

void RopeSkin::Awake() {
    ApplySelectedRopeColor();
    ApplySelectedPinColor();
}

void RopeSkin::ApplySelectedRopeColor() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMaterial(
            engine::art::ArtLibrary::GetMaterial("Rope/Plain/" + ColorName(ropeColor)));
}

void RopeSkin::ApplySelectedPinColor() {
    const auto material =
        engine::art::ArtLibrary::GetMaterial("PinDefault/" + ColorName(ropeColor));
    for (PinMovementController* pin :
         gameObject().GetComponentsInChildren<PinMovementController>(true)) {
        engine::GameObject* holder = pin->pinHolder.Get();
        if (!holder)
            continue;
        for (engine::MeshRenderer* model :
             holder->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            std::vector<std::shared_ptr<engine::Material>> materials = model->sharedMaterials();
            if (materials.empty())
                materials.resize(1);
            materials[0] = material;
            model->SetSharedMaterials(std::move(materials));
        }
    }
}

namespace {
const engine::ComponentRegistration<RopeSkin> registration(
    "RopeSkin", [](RopeSkin& skin, const engine::FieldReader& fields) {
        if (!fields.Has("ropeColor"))
            return;
        const int index = art::RopeColorIndex(fields.String("ropeColor"));
        if (index < 0)
            fields.Error(
                "ropeColor",
                "a rope colour (Blue, Cyan, Green, Yellow, Orange, Pink, Purple, Red, DarkGreen)");
        else
            skin.ropeColor = static_cast<VeskKit::Configurations::RopeColor>(index);
    });
}  // namespace
