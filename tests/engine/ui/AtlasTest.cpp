#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Atlas.h"

namespace {

using engine::ui::Atlas;

// A picture added for later takes its place at once and is painted only when its page's pixels
// are read (the renderer's upload): rich text lays inline sprites out by their size in a
// headless run, which never draws them. A painter that gives the wrong size is named and its
// block left blank, next to blocks that are fine.
TEST(AtlasTest, PicturesAddedForLaterArePaintedWhenTheirPageIsRead) {
    Atlas atlas("test", 64, 1);
    int paints = 0;
    const auto later = atlas.AddLater(2, 2, [&] {
        ++paints;
        return std::vector<uint8_t>(16, 200);
    });
    const uint8_t now[4] = {1, 2, 3, 4};
    const auto eager = atlas.Add(1, 1, now);
    ASSERT_TRUE(later && eager);
    EXPECT_EQ(later->texture, eager->texture) << "one page";
    EXPECT_EQ(later->pixelSize, glm::ivec2(2, 2));
    EXPECT_EQ(paints, 0);
    const uint64_t revision = later->texture->revision();

    const auto at = [&](glm::vec2 uv) {
        const glm::ivec2 p(uv * 64.0f);
        return later->texture->pixels()[(size_t(p.y) * 64 + size_t(p.x)) * 4];
    };
    EXPECT_EQ(at(later->uvMin), 200);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(at(eager->uvMin), 1);
    EXPECT_EQ(paints, 1) << "painted once";
    EXPECT_EQ(later->texture->revision(), revision) << "painting is no change of the picture";

    engine::LogCapture log;
    const auto wrong = atlas.AddLater(2, 2, [] { return std::vector<uint8_t>(3); });
    ASSERT_TRUE(wrong);
    EXPECT_EQ(at(wrong->uvMin), 0);
    EXPECT_TRUE(log.Contains("ui texture test 0: a 2x2 block was painted with 3 bytes"));
    EXPECT_FALSE(atlas.AddLater(65, 1, [] { return std::vector<uint8_t>(); }));
}

}  // namespace
