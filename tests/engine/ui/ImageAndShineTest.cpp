/*
 * Image::Populate and UiShine::Apply are called directly with chosen rectangles, and the quads
 * they leave in a vector are checked for count, bounds, texture coordinates and alpha. No frame is
 * run: fields on the component are changed, the vector is cleared, and the next call must reflect
 * the new fields. The shine works on the vector the image has already filled, so it has to be
 * applied after Populate. The last test takes the other way in and builds an image from JSON
 * through a Template.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiShine.h"

namespace {

using engine::ui::Image;
using engine::ui::ImageType;
using engine::ui::LocalQuad;
using engine::ui::UiRect;

// Grows a rectangle around every corner, starting from inverted extremes so that the first corner
// replaces both. An empty list yields a min of 1e9 and a size of -2e9, not a zero rectangle.
UiRect Bounds(const std::vector<LocalQuad>& quads) {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const LocalQuad& q : quads) {
        for (const glm::vec2& c : q.corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
    }
    return {lo, hi - lo};
}

class ImageTest : public ui_testing::UiFixture {
protected:
    Image& MakeImage() { return Element("Image").gameObject().AddComponent<Image>(); }
};

TEST_F(ImageTest, RoundedPanelsKeepTheirCornersAndShrinkThemWhenTooSmall) {
    Image& panel = MakeImage();
    panel.cornerRadius = 40;
    std::vector<LocalQuad> quads;
    panel.Populate({{0, 0}, {400, 200}}, 1, quads);
    // Three by three pieces: four corners, four edges and the middle.
    ASSERT_EQ(quads.size(), 9u);
    // The corner piece covers kRoundedRadius + 2 units of the picture, scaled so that
    // kRoundedRadius of them measure 40. With a radius of 80, for instance, it would be 40 * 82 /
    // 80 = 41 wide.
    const float corner = 40.0f * (engine::ui::SpriteLibrary::kRoundedRadius + 2) /
                         engine::ui::SpriteLibrary::kRoundedRadius;
    EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x, corner, 1e-3f);
    EXPECT_EQ(Bounds(quads), (UiRect{{0, 0}, {400, 200}}));

    quads.clear();
    panel.cornerRadius = 500;  // a pill: at most half the height
    panel.Populate({{0, 0}, {400, 60}}, 1, quads);
    EXPECT_EQ(Bounds(quads), (UiRect{{0, 0}, {400, 60}}));
    // Corners 0 and 1 are the ends of a quad's top edge, so their distance is its width. A radius
    // of 500 taken literally would push pieces past the 400 of the rectangle.
    for (const LocalQuad& q : quads) EXPECT_LE(q.corners[1].x - q.corners[0].x, 400.0f);

    quads.clear();
    panel.cornerRadius = 0;
    panel.Populate({{0, 0}, {10, 10}}, 1, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, nullptr) << "a plain rectangle needs no texture";
}

TEST_F(ImageTest, FillsCropThePictureWithoutSqueezingIt) {
    Image& bar = MakeImage();
    bar.sprite = "coin";
    bar.type = ImageType::Filled;
    // Method and origin are left at their defaults, which fill from the left: a quarter of 400
    // keeps x from 0 to 100.
    bar.fillAmount = 0.25f;
    std::vector<LocalQuad> quads;
    bar.Populate({{0, 0}, {400, 100}}, 1, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(Bounds(quads), (UiRect{{0, 0}, {100, 100}}));
    const auto& region = engine::ui::SpriteLibrary::Find("coin")->region;
    // The cut is measured inside the sprite's own region, not across the whole texture, so a
    // quarter of the region's width is added to its left edge.
    EXPECT_NEAR(quads[0].uvs[1].x, region.uvMin.x + (region.uvMax.x - region.uvMin.x) * 0.25f,
                1e-6f)
        << "the texture is cut with the quad";

    quads.clear();
    bar.fillOrigin = 1;
    bar.Populate({{0, 0}, {400, 100}}, 1, quads);
    EXPECT_EQ(Bounds(quads), (UiRect{{300, 0}, {100, 100}})) << "from the right edge";

    quads.clear();
    bar.fillMethod = engine::ui::FillMethod::Radial360;
    bar.fillOrigin = 2;  // from the top
    bar.fillAmount = 0.25f;
    // The square is centred on the origin with y pointing up, so its top-right quarter runs from
    // (0, 0) to (50, 50).
    bar.Populate({{-50, -50}, {100, 100}}, 1, quads);
    // A quarter clockwise from the top: the top-right quarter of the square (its edges come
    // from sines and cosines, so within a rounding error).
    const UiRect quarter = Bounds(quads);
    EXPECT_NEAR(quarter.min.x, 0.0f, 1e-4f);
    EXPECT_NEAR(quarter.min.y, 0.0f, 1e-4f);
    EXPECT_NEAR(quarter.size.x, 50.0f, 1e-4f);
    EXPECT_NEAR(quarter.size.y, 50.0f, 1e-4f);
    quads.clear();
    bar.fillAmount = 0.0f;
    bar.Populate({{-50, -50}, {100, 100}}, 1, quads);
    // An empty fill adds no quads at all, not even ones without area.
    EXPECT_TRUE(quads.empty());
}

TEST_F(ImageTest, TheShineBandSweepsInsideTheGraphicFromOutsideToOutside) {
    Image& button = MakeImage();
    button.cornerRadius = 30;
    auto& shine = button.gameObject().AddComponent<engine::ui::UiShine>();
    const UiRect rect{{0, 0}, {400, 120}};
    // Returns only the quads that the shine adds. The button's own quads must be in the vector
    // first and be counted before Apply runs, because that count marks where the light begins.
    const auto lightQuads = [&](float location) {
        std::vector<LocalQuad> quads;
        button.Populate(rect, 1, quads);
        const size_t own = quads.size();
        shine.location = location;
        shine.Apply(rect, quads);
        return std::vector<LocalQuad>(quads.begin() + static_cast<std::ptrdiff_t>(own),
                                      quads.end());
    };
    EXPECT_TRUE(lightQuads(0.0f).empty()) << "not entered yet";
    EXPECT_TRUE(lightQuads(1.0f).empty()) << "gone past";
    const auto middle = lightQuads(0.5f);
    ASSERT_FALSE(middle.empty());
    const UiRect lit = Bounds(middle);
    // The slack of a thousandth covers rounding where the band is cut at the button's edges.
    EXPECT_GE(lit.min.x, -1e-3f);
    EXPECT_LE(lit.max().x, 400.001f);
    EXPECT_LT(lit.size.x, 400.0f) << "a band, not the whole button";
    float brightest = 0;
    for (const LocalQuad& q : middle) {
        brightest = std::max(brightest, q.color.w);
        EXPECT_NE(q.texture, nullptr) << "cut from the rounded picture, so it keeps the corners";
    }
    // Quads of the band may differ in alpha, so only the strongest one has to reach the set
    // brightness.
    EXPECT_NEAR(brightest, shine.brightness, 1e-5f);
    const UiRect early = Bounds(lightQuads(0.3f));
    EXPECT_LT(early.center().x, lit.center().x) << "moving left to right";
}

}  // namespace

namespace {

TEST_F(ImageTest, AnAuthoredImageReadsItsTypeWithoutClashingWithTheComponentType) {
    // Capturing starts before the object is built, so anything reported while its fields are read
    // would end up in here.
    engine::LogCapture log;
    // In a component's JSON the key "type" already names the component class, which is why the
    // kind of image is read from "imageType".
    const auto json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Bar",
        "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0.5,
                        "color": "#ff0000", "cornerRadius": 12}]
    })"));
    engine::GameObject& bar = engine::Instantiate(engine::Template("Bar", json));
    const Image* image = bar.GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, ImageType::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(image->cornerRadius, 12.0f);
    // Six hex digits carry no alpha, and the colour comes out opaque.
    EXPECT_EQ(image->color, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(log.Entries().empty()) << "nothing to report";
}

}  // namespace
