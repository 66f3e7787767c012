#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

// A painted texture costs nothing until its pixels are read, is painted once, and a painter that
// gives the wrong number of bytes is refused when it runs, naming the texture.
TEST(TextureTest, PaintedImagesArePaintedOnceWhenFirstRead) {
    int paints = 0;
    auto painted = Texture::Painted("Board/Base", 2, 2, [&] {
        ++paints;
        return std::vector<uint8_t>(16, 7);
    });
    EXPECT_FALSE(painted->painted());
    EXPECT_EQ(painted->width(), 2);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(painted->pixels(), std::vector<uint8_t>(16, 7));
    EXPECT_EQ(painted->pixels().size(), 16u);
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(painted->painted());

    // Painted ahead: one painted in one go is painted whole by the first step.
    auto ahead = Texture::Painted("Metal/Base", 2, 2, [] { return std::vector<uint8_t>(16, 9); });
    EXPECT_FALSE(ahead->PaintAhead()) << "nothing left";
    EXPECT_TRUE(ahead->painted());
    EXPECT_EQ(ahead->pixels(), std::vector<uint8_t>(16, 9));

    auto wrong = Texture::Painted("Wrong", 2, 2, [] { return std::vector<uint8_t>(3); });
    try {
        (void)wrong->pixels();
        ADD_FAILURE() << "a painter that gave 3 bytes for a 2x2 image was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("texture Wrong"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Texture::Painted("Zero", 0, 2, [] { return std::vector<uint8_t>(); }),
                 std::invalid_argument);
}

}  // namespace
