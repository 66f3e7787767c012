/*
 * Finds room for images in square texture pages and returns the page with the image's UV
 * rectangle. Add and AddLater both go through Place, which pads the image by the gutter and asks
 * Reserve for a spot on the last page, opening a new page when that fails. They differ only in
 * when the pixels arrive: copied at once, or left to a painter.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>
#include <utility>

namespace engine::ui {

bool Atlas::Reserve(Page& page, int pageSize, int w, int h, glm::ivec2& at) {
    // On a 1024 page with the cursor at 1000, a block 40 wide would end at 1040, so the row is
    // closed and the next begins below its tallest block.
    if (page.cursorX + w > pageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h > pageSize)
        return false;
    at = {page.cursorX, page.shelfY};
    page.cursorX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

std::optional<std::pair<Atlas::Page*, glm::ivec2>> Atlas::Place(int width, int height) {
    // The gutter lies on both sides: with a gutter of 2, a 20 × 30 image takes a 24 × 34 block.
    const int w = width + 2 * gutter_;
    const int h = height + 2 * gutter_;
    if (width <= 0 || height <= 0 || w > pageSize_ || h > pageSize_)
        return std::nullopt;
    glm::ivec2 at{0};
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (!page || !Reserve(*page, pageSize_, w, h, at)) {
        // Earlier pages are full for rows this tall; start a fresh page.
        pages_.push_back({std::make_shared<UiTexture>(name_ + " " + std::to_string(pages_.size()),
                                                      pageSize_, pageSize_),
                          0, 0, 0});
        page = &pages_.back();
        // This fits, because blocks larger than a page were turned away above and the new page is
        // empty.
        Reserve(*page, pageSize_, w, h, at);
    }
    // The page pointer points into pages_, so it holds only until the next page is added.
    return std::pair{page, at + glm::ivec2(gutter_)};
}

AtlasRegion Atlas::RegionAt(const Page& page, glm::ivec2 at, int width, int height) const {
    const float size = static_cast<float>(pageSize_);
    return AtlasRegion{page.texture,
                       glm::vec2(at) / size,
                       glm::vec2(at + glm::ivec2(width, height)) / size,
                       {width, height}};
}

std::optional<AtlasRegion> Atlas::Add(int width, int height, const uint8_t* rgba) {
    const auto place = Place(width, height);
    if (!place)
        return std::nullopt;
    auto [page, at] = *place;
    page->texture->Blit(at, width, height, rgba);
    return RegionAt(*page, at, width, height);
}

std::optional<AtlasRegion> Atlas::AddLater(int width, int height, UiTexture::Painter paint) {
    const auto place = Place(width, height);
    if (!place)
        return std::nullopt;
    auto [page, at] = *place;
    page->texture->PaintLater(at, width, height, std::move(paint));
    return RegionAt(*page, at, width, height);
}

}  // namespace engine::ui
