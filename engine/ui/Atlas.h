#pragma once
// Packs small RGBA images (glyphs, icons, procedural shapes) into shared texture pages, so a
// whole screen draws from a handful of textures. Rows of images are filled left to right ("shelf"
// packing): glyphs of one size are about as tall as each other, which suits it. Each image keeps
// a transparent gutter so that filtering never bleeds a neighbour in.

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiTexture.h"

namespace engine::ui {

struct AtlasRegion {
    std::shared_ptr<const UiTexture> texture;
    glm::vec2 uvMin{0.0f};  // top-left
    glm::vec2 uvMax{0.0f};  // bottom-right
    glm::ivec2 pixelSize{0};
};

class Atlas {
public:
    explicit Atlas(std::string name, int pageSize = 1024, int gutter = 2)
        : name_(std::move(name)), pageSize_(pageSize), gutter_(gutter) {}

    // Copies a width × height RGBA image in; null when it is larger than a page.
    std::optional<AtlasRegion> Add(int width, int height, const uint8_t* rgba);
    // Makes room for one now and paints it when its page's pixels are first read.
    std::optional<AtlasRegion> AddLater(int width, int height, UiTexture::Painter paint);
    size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        std::shared_ptr<UiTexture> texture;
        int shelfY = 0;       // top of the row being filled
        int shelfHeight = 0;  // its height so far
        int cursorX = 0;      // where the next image of the row goes
    };
    // A place for a w × h block (gutter included) in `page`, starting a new row if needed.
    static bool Reserve(Page& page, int pageSize, int w, int h, glm::ivec2& at);
    // Room for a width × height image on the last page or a new one: its page and where the
    // image's own pixels start; null when it is larger than a page.
    std::optional<std::pair<Page*, glm::ivec2>> Place(int width, int height);
    AtlasRegion RegionAt(const Page& page, glm::ivec2 at, int width, int height) const;

    std::string name_;
    int pageSize_;
    int gutter_;
    std::vector<Page> pages_;
};

}  // namespace engine::ui
