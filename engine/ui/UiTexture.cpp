/*
 * Holds the pixels of an image whose blocks are either copied in at once or painted on the first
 * read. Both ways of adding a block move the revision; painting a pending one later does not.
 */
#include "engine/ui/UiTexture.h"

#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace engine::ui {

const std::vector<uint8_t>& UiTexture::pixels() const {
    // Taking the list out first leaves pending_ empty, so each painter runs once, even if its
    // block is rejected.
    for (Pending& block : std::exchange(pending_, {})) {
        const std::vector<uint8_t> rgba = block.paint();
        // A 2 × 3 block, for example, must come as exactly 24 bytes.
        if (rgba.size() != size_t(block.width) * size_t(block.height) * 4) {
            Log::Error("ui texture " + name_ + ": a " + std::to_string(block.width) + "x" +
                       std::to_string(block.height) + " block was painted with " +
                       std::to_string(rgba.size()) + " bytes; left blank");
            continue;
        }
        CopyBlock(block.at, block.width, block.height, rgba.data());
    }
    return pixels_;
}

void UiTexture::Blit(glm::ivec2 at, int width, int height, const uint8_t* rgba) {
    CopyBlock(at, width, height, rgba);
    ++revision_;
}

void UiTexture::PaintLater(glm::ivec2 at, int width, int height, Painter paint) {
    pending_.push_back({at, width, height, std::move(paint)});
    ++revision_;
}

// Expects a block wholly inside the image. In an image 8 wide, a block at (2, 3) starts at byte (3
// * 8 + 2) * 4 = 104.
void UiTexture::CopyBlock(glm::ivec2 at, int width, int height, const uint8_t* rgba) const {
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels_[(static_cast<size_t>(at.y + row) * size_t(width_) + size_t(at.x)) * 4],
                    rgba + static_cast<size_t>(row) * size_t(width) * 4, size_t(width) * 4);
    }
}

}  // namespace engine::ui
