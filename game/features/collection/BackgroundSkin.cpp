#include "game/features/collection/BackgroundSkin.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/art/ArtLibrary.h"
#include "game/features/collection/CollectionEvents.h"
#include "game/features/collection/SkinCatalogue.h"
#include "kit/configurations/Configs.h"
#include "kit/events/Handler.h"

using VeskKit::Configurations::Configs;
using VeskKit::Events::Bind;
namespace EM = VeskKit::Events::EventManager;

void BackgroundSkin::Awake() {
    if (!camera)
        camera = GetComponent<engine::Camera>();
    ApplySelectedBack();
}

void BackgroundSkin::OnEnable() {
    EM::OnBackUpdateFromCollection += Bind<&BackgroundSkin::UpdateBack>(this);
}

void BackgroundSkin::OnDisable() {
    EM::OnBackUpdateFromCollection -= Bind<&BackgroundSkin::UpdateBack>(this);
}

void BackgroundSkin::UpdateBack(VeskKit::Configurations::ShopItemUnlockType, int) {
    ApplySelectedBack();
}

void BackgroundSkin::ApplySelectedBack() {
    const auto* config = Configs::collectionConfig.get();
    engine::Camera* target = camera.Get();
    if (!config || !target)
        return;
    const SkinChoice choice = ReadChoice(*config, CollectionType::Backs);
    // Only the regular group is ever stored; any other reads as no background of the catalogue.
    if (choice.group != VeskKit::Configurations::ShopItemUnlockType::Currency)
        return;
    if (auto texture = TextureOf(*config, choice.index))
        target->backgroundTexture = std::move(texture);
}

std::shared_ptr<const engine::Texture> BackgroundSkin::TextureOf(
    const VeskKit::Configurations::CollectionConfig& config, int index) {
    if (index < 0 || static_cast<size_t>(index) >= config.backs.size())
        return nullptr;
    const auto material =
        engine::art::ArtLibrary::GetMaterial(config.backs[static_cast<size_t>(index)].item);
    const engine::TextureSlot* base =
        material ? material->FindSlot(engine::Material::BaseMapId()) : nullptr;
    return base ? base->texture : nullptr;
}

namespace {
const engine::ComponentRegistration<BackgroundSkin> registration(
    "BackgroundSkin", [](BackgroundSkin& skin, const engine::FieldReader& fields) {
        fields.Link("camera", skin.camera);
    });
}  // namespace
