#include "game/features/collectionpreview/CollectionPreviewer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/features/collection/CollectionEvents.h"
#include "kit/events/Handler.h"

using VeskKit::Events::Bind;
namespace EM = VeskKit::Events::EventManager;

void CollectionPreviewer::OnEnable() {
    EM::OnCollectionLoaded += Bind<&CollectionPreviewer::ShowPreview>(this);
    EM::OnCollectionUnloaded += Bind<&CollectionPreviewer::HidePreview>(this);
}

void CollectionPreviewer::OnDisable() {
    EM::OnCollectionLoaded -= Bind<&CollectionPreviewer::ShowPreview>(this);
    EM::OnCollectionUnloaded -= Bind<&CollectionPreviewer::HidePreview>(this);
    // The screen can go without saying so (the game menu hiding the page with itself): the board
    // goes with it, or its ropes would count among a level's.
    HidePreview();
}

void CollectionPreviewer::ShowPreview() {
    if (!preview) {
        // A scene root of its own: a board under the canvas would take the canvas's scale.
        preview = engine::Instantiate(previewTemplate, nullptr);
        if (!preview)
            return;
    }
    if (!target_)
        target_ = engine::Texture::RenderTarget("CollectionView/Preview", textureSize.x,
                                                textureSize.y);
    if (auto* camera = preview->GetComponentInChildren<engine::Camera>(true))
        camera->targetTexture = target_;
    if (engine::ui::RawImage* image = previewImage.Get())
        image->texture = target_;
    preview->SetActive(true);
}

void CollectionPreviewer::HidePreview() {
    if (engine::GameObject* board = preview.Get())
        board->SetActive(false);
}

namespace {
const engine::ComponentRegistration<CollectionPreviewer> registration(
    "CollectionPreviewer", [](CollectionPreviewer& previewer, const engine::FieldReader& fields) {
        fields.Link("preview", previewer.preview);
        previewer.previewTemplate = fields.String("previewTemplate", previewer.previewTemplate);
        fields.Link("previewImage", previewer.previewImage);
        if (fields.Has("textureSize"))
            previewer.textureSize = glm::ivec2(fields.Vec2("textureSize"));
    });
}  // namespace
