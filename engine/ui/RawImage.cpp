/*
 * Emits one quad over the element's rectangle, in its colour and carrying the texture, or nothing
 * while no texture is set; authored data supplies only the graphic fields.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Texture.h"

namespace engine::ui {

void RawImage::Populate(const UiRect& rect, float /*pixelsPerUnit*/, std::vector<LocalQuad>& out) {
    if (!texture)
        return;
    LocalQuad q = RectQuad(rect, color);
    q.rendered = texture;
    out.push_back(std::move(q));
}

namespace {
const ComponentRegistration<RawImage> registration(
    "RawImage", [](RawImage& image, const FieldReader& f) { image.ReadGraphicFields(f); });
}  // namespace

}  // namespace engine::ui
