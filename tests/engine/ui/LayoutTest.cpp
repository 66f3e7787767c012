/*
 * The canvas scale is checked first as a plain function of screen size and mode, then elements are
 * placed by ui.Refresh() and compared with positions worked out by hand. Three coordinate systems
 * meet here: anchors, offsets and local positions use canvas units with y up, ScreenCorners gives
 * pixels with y down from the top, and a transform's world position is in pixels with y up. Fields
 * set on an element take effect on the screen at the next Refresh, so each change is followed by
 * one before the checks.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::ui::Canvas;
using engine::ui::RectTransform;
using engine::ui::ScreenMatchMode;

// Compares both axes to within a thousandth, since scaling by fractions such as 2/3 does not come
// out exact.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(CanvasScaleTest, ExpandFitsTheReferenceAndMatchBlendsInLogSpace) {
    const glm::vec2 ref = Canvas::kReferenceResolution;
    struct Case {
        glm::vec2 screen;
        ScreenMatchMode mode;
        float match;
        float expected;
    };
    // Expand takes the smaller of the two ratios to the reference and Shrink the larger. For 540 x
    // 1170 these are 0.4800 and 0.4803, so width rules by a hair. In the last case the ratios are
    // 2 and 0.5: their logarithms cancel at a match of 0.5 and give 1, where a plain average would
    // give 1.25.
    const Case cases[] = {
        {{1125, 2436}, ScreenMatchMode::Expand, 0, 1.0f},
        {{540, 1170}, ScreenMatchMode::Expand, 0, 540.0f / 1125.0f},  // narrower: width rules
        {{1125, 1218}, ScreenMatchMode::Expand, 0, 0.5f},             // squat window: height
        {{1125, 1218}, ScreenMatchMode::Shrink, 0, 1.0f},
        {{1125, 1218}, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {{1125, 1218}, ScreenMatchMode::MatchWidthOrHeight, 1, 0.5f},
        {{2250, 1218}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},  // 2 × 0.5 halfway
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, ref, c.mode, c.match), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y;
    }
}

class LayoutTest : public ui_testing::UiFixture {};

TEST_F(LayoutTest, AnchorsPivotAndOffsetsPlaceElementsOnTheScreen) {
    SetScreen(750, 1624);  // two thirds of the reference: 1.5 canvas units a pixel
    RectTransform& topLeft = Element("TopLeft", nullptr, {200, 100}, {0, 1}, {50, -40});
    // Pivot and anchor are both the top-left corner, so the position {50, -40} puts that corner 50
    // to the right of the canvas corner and 40 below it.
    topLeft.pivot = {0, 1};
    RectTransform& bar = Element("Bar");
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    // On the stretched axis sizeDelta is added to the span between the anchors: 1125 - 100 = 1025.
    // Vertically the anchors coincide, so 300 is the height itself.
    bar.sizeDelta = {-100, 300};  // 50 in from each side
    bar.SetAnchoredPosition({0, 20});
    ui.Refresh();

    EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-6f);
    ExpectNear(canvas->rectTransform().size(), {1125, 2436}, "canvas size in canvas units");
    const auto corners = topLeft.ScreenCorners();
    ExpectNear(corners[0], glm::vec2(50, 40) * (2.0f / 3), "top-left corner in pixels");
    ExpectNear(corners[2], glm::vec2(250, 140) * (2.0f / 3), "bottom-right corner in pixels");
    ExpectNear(bar.size(), {1025, 300}, "stretched width");
    ExpectNear(bar.offsetMin(), {50, 20}, "offsets from the anchors");
    // The pivot is on the bottom edge at 20, so the top lies at 20 + 300 above the anchors.
    ExpectNear(bar.offsetMax(), {-50, 320}, "");
    const auto barCorners = bar.ScreenCorners();
    // Pixels count downwards here, so 20 units above the bottom becomes the screen height less
    // 13.3.
    ExpectNear(barCorners[3], {50 * (2.0f / 3), 1624 - 20 * (2.0f / 3)},
               "bottom-left corner in pixels");
    // World positions are screen pixels with y up: a pivot at the top-left corner.
    const glm::vec3 world = topLeft.transform().Position();
    EXPECT_NEAR(world.x, 50 * (2.0f / 3), 1e-3f);
    EXPECT_NEAR(world.y, 1624 - 40 * (2.0f / 3), 1e-3f);
}

TEST_F(LayoutTest, AnchoredPositionSurvivesParentResizeAndTweensOfLocalPositionShowThrough) {
    RectTransform& panel = Element("Panel", nullptr, {600, 400});
    RectTransform& corner = Element("Corner", &panel.transform(), {50, 50}, {1, 1}, {-30, -30});
    ui.Refresh();
    ExpectNear(corner.anchoredPosition(), {-30, -30}, "as set");
    // The panel's top-right corner lies (300, 200) from its centred pivot, and the offset of -30
    // on both axes gives (270, 170). Once the panel is 800 wide, the same sum starts from 400.
    ExpectNear(glm::vec2(corner.transform().LocalPosition()), {270, 170}, "local from the pivot");

    panel.sizeDelta = {800, 400};
    ui.Refresh();
    ExpectNear(corner.anchoredPosition(), {-30, -30}, "kept when the parent grows");
    ExpectNear(glm::vec2(corner.transform().LocalPosition()), {370, 170}, "");

    // What a tween of local position does between passes is kept as a new anchoredPosition.
    corner.transform().SetLocalPosition({300, 100, 0});
    ui.Refresh();
    // The anchor is at (400, 200), so a local position of (300, 100) reads as (-100, -100).
    ExpectNear(corner.anchoredPosition(), {-100, -100}, "moved by its transform");

    // Offsets set after a move to a new parent are measured in the new parent.
    RectTransform& other = Element("Other", nullptr, {200, 200}, {0, 0}, {100, 100});
    ui.Refresh();
    corner.transform().SetParent(&other.transform(), false);
    corner.anchorMin = {0, 0};
    corner.anchorMax = {1, 1};
    // Offsets are measured from the anchors, so the anchors are set first. No Refresh comes
    // between the new parent and this call, so the offsets cannot rely on values from the last
    // pass.
    corner.SetOffsetMin({0, 0});
    corner.SetOffsetMax({0, 0});
    ui.Refresh();
    ExpectNear(corner.size(), {200, 200}, "fills its new parent");
    ExpectNear(corner.ScreenCorners()[0], other.ScreenCorners()[0], "on top of it");
}

TEST_F(LayoutTest, RotationAndScaleOfTheTransformApplyAroundThePivot) {
    RectTransform& needle = Element("Needle", nullptr, {20, 200}, {0.5f, 0.5f});
    // With the pivot at the middle of its bottom edge, the needle turns about the canvas centre,
    // and the tip is 200 up in local coordinates.
    needle.pivot = {0.5f, 0};
    needle.transform().SetLocalEulerAngles({0, 0, 90});  // anticlockwise: points left
    ui.Refresh();
    const glm::vec2 centre = glm::vec2(1125, 2436) * 0.5f;
    const glm::vec2 tip = needle.LocalToScreenPoint({0, 200});
    ExpectNear(tip, centre + glm::vec2(-200, 0), "the tip swings left about the pivot");
    EXPECT_TRUE(needle.ContainsScreenPoint(centre + glm::vec2(-100, 0)));
    // This point is 100 pixels above the centre, inside the needle if it were upright. A hit test
    // that ignored the rotation would accept it.
    EXPECT_FALSE(needle.ContainsScreenPoint(centre + glm::vec2(0, -100)));
    ExpectNear(needle.ScreenToLocalPoint(tip), {0, 200}, "and back");
}

}  // namespace
