/*
 * Translates UiQuads into OverlayQuads in list order, finding or building the renderer texture for
 * each page. The cache is keyed by the page's address and holds the page weakly, so it does not
 * keep a dropped page alive.
 */
#include "engine/ui/UiOverlay.h"

#include <cmath>

#include "engine/render/Overlay.h"
#include "engine/render/Texture.h"

namespace engine::ui {

std::shared_ptr<const Texture> UiOverlay::TextureFor(
    const std::shared_ptr<const UiTexture>& source) {
    if (!source)
        return nullptr;
    Entry& entry = textures_[source.get()];
    if (entry.source.expired() || entry.source.lock() != source) {
        // A new texture, or a new one at the address of one that is gone.
        entry.source = source;
        entry.texture = Texture::FromPixels(source->name(), source->width(), source->height(),
                                            source->pixels());
        // Pages hold many small pictures: no mipmaps bleeding neighbours in, no wrapping.
        entry.texture->filter = TextureFilter::Linear;
        entry.texture->wrap = TextureWrap::Clamp;
        entry.revision = source->revision();
    } else if (entry.revision != source->revision()) {
        // Storing the revision after the upload lets later quads that use the same page reuse the
        // texture until its pixels change again.
        entry.texture->SetPixels(source->width(), source->height(), source->pixels());
        entry.revision = source->revision();
    }
    return entry.texture;
}

void UiOverlay::Submit(const UiDrawList& quads, Overlay& overlay) {
    for (const UiQuad& q : quads) {
        OverlayQuad out;
        out.corners = q.corners;
        out.uvs = q.uvs;
        out.color = q.color;
        out.texture = q.rendered ? q.rendered : TextureFor(q.texture);
        if (q.clip) {
            // Rounded outwards so that partly covered pixels stay: a clip from 10.3 to 20.2
            // becomes x 10 with width 11. An inverted clip gets size 0 instead of a negative one.
            const int x0 = static_cast<int>(std::floor(q.clip->min.x));
            const int y0 = static_cast<int>(std::floor(q.clip->min.y));
            const int x1 = static_cast<int>(std::ceil(q.clip->max.x));
            const int y1 = static_cast<int>(std::ceil(q.clip->max.y));
            out.clip = PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        overlay.Add(std::move(out));
    }
}

}  // namespace engine::ui
