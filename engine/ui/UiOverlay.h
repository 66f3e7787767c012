#pragma once
// Hands the UI's draw list to the renderer's overlay. UI textures (glyph and sprite pages, kept
// and grown on the CPU) become renderer textures, made once and refreshed at most once a frame
// when their pixels changed: adding glyphs one by one never uploads a page per glyph.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/UiMesh.h"

namespace engine {
class Overlay;
class Texture;
}  // namespace engine

namespace engine::ui {

class UiOverlay {
public:
    void Submit(const UiDrawList& quads, Overlay& overlay);

private:
    std::shared_ptr<const Texture> TextureFor(const std::shared_ptr<const UiTexture>& source);

    struct Entry {
        std::weak_ptr<const UiTexture> source;
        std::shared_ptr<Texture> texture;
        uint64_t revision = 0;
    };
    std::unordered_map<const UiTexture*, Entry> textures_;
};

}  // namespace engine::ui
