#include "engine/ui/Atlas.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

bool Atlas::Reserve(Page& page, int pageSize, int w, int h, glm::ivec2& at) {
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

std::optional<AtlasRegion> Atlas::Add(int width, int height, const uint8_t* rgba) {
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
        Reserve(*page, pageSize_, w, h, at);
    }
    std::vector<uint8_t>& pixels = page->texture->MutablePixels();
    const int x0 = at.x + gutter_;
    const int y0 = at.y + gutter_;
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels[(static_cast<size_t>(y0 + row) * pageSize_ + x0) * 4],
                    rgba + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
    }
    const float size = static_cast<float>(pageSize_);
    return AtlasRegion{page->texture,
                       glm::vec2(x0, y0) / size,
                       glm::vec2(x0 + width, y0 + height) / size,
                       {width, height}};
}

}  // namespace engine::ui
