#pragma once
// Shows the collection's live preview while the collection screen is open: a small rope board
// of its own (made from its template, far from any play board, on the preview layer) drawn by its
// camera into a render target that the screen's preview image shows. The board is made when the
// screen first opens (again if its scene went) and shown and hidden with the screen.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"

namespace engine {
class Texture;
}

class CollectionPreviewer final : public engine::Component {
public:
    engine::Handle<engine::GameObject> preview;
    std::string previewTemplate = "pieces/PreviewBoard";
    engine::Handle<engine::ui::RawImage> previewImage;
    glm::ivec2 textureSize{900, 600};

    void OnEnable() override;
    void OnDisable() override;

    void ShowPreview();
    void HidePreview();

private:
    std::shared_ptr<engine::Texture> target_;
};
