#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Texture.h"

namespace {

using engine::Texture;

TEST(TextureTest, ImagesMustMatchTheirSizeAndChangesBumpTheRevision) {
    auto image = Texture::FromPixels("Glyphs", 2, 1, std::vector<uint8_t>(8, 255));
    const uint64_t first = image->revision();
    image->SetPixels(1, 1, {1, 2, 3, 4});
    EXPECT_GT(image->revision(), first);
    EXPECT_EQ(image->width(), 1);
    EXPECT_THROW(image->SetPixels(2, 2, {1, 2, 3, 4}), std::invalid_argument);
    EXPECT_EQ(image->width(), 1);  // a refused change leaves the image as it was
    EXPECT_THROW(Texture::FromPixels("Empty", 0, 4, {}), std::invalid_argument);

    auto target = Texture::RenderTarget("Preview", 256, 128);
    EXPECT_TRUE(target->isRenderTarget());
    EXPECT_TRUE(target->pixels().empty());
    EXPECT_THROW(target->SetPixels(1, 1, {0, 0, 0, 0}), std::logic_error);
    EXPECT_THROW(Texture::RenderTarget("Zero", 0, 10), std::invalid_argument);
}

}  // namespace
