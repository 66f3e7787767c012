#pragma once
// A renderer texture shown as it is over the rectangle: a camera's render target (a live 3D
// preview inside a screen) or any other texture of the art library. Set in code; nothing to
// author but the colour.

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class RawImage final : public Graphic {
public:
    std::shared_ptr<const Texture> texture;

    void Populate(const UiRect& rect, float pixelsPerUnit, std::vector<LocalQuad>& out) override;
};

}  // namespace engine::ui
