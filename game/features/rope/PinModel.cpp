/*
 * Swaps the model under a pin's holder and finds the one in use. Replaced models linger until the
 * frame ends, so old and new can be siblings for a while; the lookup therefore has to tell them
 * apart.
 */
#include "game/features/rope/PinModel.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/art/ArtLibrary.h"
#include "game/features/pin/PinMovementController.h"

engine::GameObject* PutPinModel(PinMovementController& pin, const PinLook& look, int layer) {
    engine::GameObject* holder = pin.pinHolder.Get();
    if (!holder)
        return nullptr;
    engine::Transform& slot = holder->transform();
    // Counting upwards works because destruction is deferred: the child count and the indices hold
    // still during the loop.
    for (size_t i = 0; i < slot.ChildCount(); ++i) engine::Destroy(&slot.GetChild(i).gameObject());
    engine::GameObject* model = engine::Instantiate(look.item, &slot);
    if (!model)
        return nullptr;
    if (layer >= 0) {
        model->SetLayer(layer);
        for (size_t i = 0; i < model->transform().ChildCount(); ++i)
            model->transform().GetChild(i).gameObject().SetLayer(layer);
    }
    auto* renderer = model->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) {
        engine::Log::Error(look.item + ": a pin model needs a mesh renderer");
        return model;
    }
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    // Checked before the casts below, where -1 would turn into a huge index. The model stays in
    // place with its own materials.
    if (look.matIndex < 0) {
        engine::Log::Error(look.item + ": material slot " + std::to_string(look.matIndex) +
                           " does not exist");
        return model;
    }
    // A short list grows to reach the slot: with one material and matIndex 2 it becomes three
    // long, and entry 1 is a null pointer.
    if (static_cast<size_t>(look.matIndex) >= materials.size())
        materials.resize(static_cast<size_t>(look.matIndex) + 1);
    materials[static_cast<size_t>(look.matIndex)] =
        engine::art::ArtLibrary::GetMaterial(look.colorMaterial);
    renderer->SetSharedMaterials(std::move(materials));
    return model;
}

engine::GameObject* CurrentPinModel(const PinMovementController& pin) {
    engine::GameObject* holder = pin.pinHolder.Get();
    if (!holder)
        return nullptr;
    engine::Transform& slot = holder->transform();
    // Goes from the newest child back, skipping dying ones. The test decrements the unsigned
    // index, so three children are visited as 2, 1, 0 and an empty holder ends the loop at once.
    for (size_t i = slot.ChildCount(); i-- > 0;) {
        engine::GameObject& child = slot.GetChild(i).gameObject();
        if (!child.IsBeingDestroyed())
            return &child;
    }
    return nullptr;
}
