/*
 * Drives scroll lists, a pager and a slider with a scripted pointer and checks where content,
 * values and click counts end up. Press, Drag and Release share one pointer position in canvas
 * units, convert it to screen pixels and run a frame after each event, so a gesture must go in
 * that order. ScrollTest builds a masked list with a button in it before each test, while the
 * slider test builds its own track. Expected numbers follow from the element sizes and the drag
 * step length.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInput.h"

namespace {

using engine::ui::MovementType;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;

// A pointer moved by code, one frame per step.
class PointerFixture : public ui_testing::UiFixture {
protected:
    engine::ui::UiInput& input() { return ui.input(); }
    void Press(glm::vec2 canvasPoint) {
        at = canvasPoint;
        input().Down(engine::ui::kScriptPointer, Screen(at));
        RunFrames(1);
    }
    // Moves by `delta` (canvas units) in `steps` frames.
    void Drag(glm::vec2 delta, int steps = 6) {
        // Each step covers an equal share of delta and gets its own frame, so the default six
        // steps turn 300 units into moves of 50. The step length matters to the tests, because the
        // first step goes to starting the drag.
        for (int i = 0; i < steps; ++i) {
            at += delta / static_cast<float>(steps);
            input().Move(engine::ui::kScriptPointer, Screen(at));
            RunFrames(1);
        }
    }
    // Lifts the pointer where the last Press or Drag left it, so the release itself adds no
    // movement.
    void Release() {
        input().Up(engine::ui::kScriptPointer, Screen(at));
        RunFrames(1);
    }
    glm::vec2 at{0.0f};
};

class ScrollTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        RectTransform& view = Element("List", nullptr, {600, 800});
        view.gameObject().AddComponent<engine::ui::Image>();
        view.gameObject().AddComponent<engine::ui::RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // Anchored across the top edge of the view, the content takes its width from the view, and
        // its zero width here means no difference. With 2000 units of height in a view of 800, it
        // can scroll from 0 to 1200.
        content = &Element("Content", &view.transform(), {0, 2000});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        // The item's centre lies 100 below the top of the content. The view's top is at canvas y
        // 400, so the item spans 225 to 375 and a press at (0, 300) hits its middle.
        RectTransform& item = Element("Item", &content->transform(), {500, 150}, {0.5f, 1}, {0, -100});
        item.gameObject().AddComponent<engine::ui::Image>();
        button = &item.gameObject().AddComponent<engine::ui::Button>();
        RunFrames(1);
    }
    float ContentY() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    engine::ui::Button* button = nullptr;
};

TEST_F(ScrollTest, DraggingFromAButtonScrollsTheListAndCancelsTheClick) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
    Press({0, 300});  // on the item
    Drag({0, 300});
    EXPECT_TRUE(scroll->dragging());
    EXPECT_EQ(button->state(), engine::ui::SelectionState::Normal) << "the press was cancelled";
    // The content follows the finger from where the drag began (past the threshold): the first
    // 50-unit step.
    EXPECT_NEAR(ContentY(), 250.0f, 0.01f);
    Release();
    EXPECT_EQ(button->clickCount(), 0);
    EXPECT_GT(scroll->velocity().y, 100.0f) << "it glides on after the flick";
    const float released = ContentY();
    RunSeconds(6);
    EXPECT_GT(ContentY(), released);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f) << "and comes to rest";
    EXPECT_LE(ContentY(), 1200.0f + 0.5f) << "inside its bounds";
}

TEST_F(ScrollTest, ElasticEdgesResistAndSpringBackAndClampedEdgesHold) {
    Press({0, 0});
    // Six steps of about 66.7 each: without the first, the finger still travels about 333, so even
    // unresisted content would stop short of -350.
    Drag({0, -400});  // pulling the top of the list down, past its edge
    const float pulled = ContentY();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -350.0f) << "less than the finger moved";
    Release();
    RunSeconds(1.5);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f) << "sprung back to the edge";

    scroll->movementType = MovementType::Clamped;
    Press({0, 0});
    Drag({0, -400});
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f);
    Release();
}

TEST_F(ScrollTest, NormalisedPositionReadsAndMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentY(), 1200.0f, 0.01f) << "the bottom of the content in view";
    // One is the top and zero the bottom, so 0.25 puts the content at (1 - 0.25) * 1200 = 900.
    scroll->SetVerticalNormalizedPosition(0.25f);
    RunFrames(1);
    EXPECT_NEAR(ContentY(), 900.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollTest, AVerticalListLetsSidewaysSwipesThroughToAPagerAroundIt) {
    // Put the list inside a horizontal pager.
    RectTransform& pagerView = Element("Pager", nullptr, {1125, 1200});
    pagerView.gameObject().AddComponent<engine::ui::Image>();
    auto& pager = pagerView.gameObject().AddComponent<ScrollRect>();
    pager.vertical = false;
    // Without bounds no edge can resist or clamp the pages, so their offset is exactly the
    // finger's travel after the first 50-unit step: -250.
    pager.movementType = MovementType::Unrestricted;
    RectTransform& pages = Element("Pages", &pagerView.transform(), {3375, 1200});
    pager.content = &pages;
    scroll->transform().SetParent(&pages.transform(), false);
    RunFrames(2);
    Press({0, 300});
    Drag({-300, 0});
    EXPECT_TRUE(pager.dragging());
    EXPECT_FALSE(scroll->dragging());
    EXPECT_NEAR(pages.anchoredPosition().x, -250.0f, 0.01f);
    Release();
}

class SliderTest : public PointerFixture {};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAndTheFillFollows) {
    RectTransform& track = Element("Volume", nullptr, {800, 60});
    track.gameObject().AddComponent<engine::ui::Image>();
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    RectTransform& fill = Element("Fill", &track.transform());
    // Anchors on opposite corners with no extra size let the fill span the whole track until the
    // slider sets its extent.
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    fill.sizeDelta = {0, 0};
    slider.fillRect = &fill;
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float v) { heard.push_back(v); });
    RunFrames(1);

    // The track runs from x -400 to 400, so 200 is (200 + 400) / 800 = 0.75 of the range 0 to 10.
    Press({200, 0});  // three quarters along
    EXPECT_NEAR(slider.value(), 7.5f, 1e-3f);
    Drag({-600, 0});
    EXPECT_NEAR(slider.value(), 0.0f, 1e-3f) << "clamped at the start";
    Release();
    RunFrames(1);
    EXPECT_NEAR(fill.size().x, 0.0f, 1e-3f);

    slider.wholeNumbers = true;
    // 0.42 of the range is 4.2, which rounds to 4; the fill follows the rounded value, 4 / 10 of
    // 800 = 320.
    slider.SetNormalizedValue(0.42f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    EXPECT_NEAR(fill.size().x, 320.0f, 1e-3f);
    const size_t count = heard.size();
    slider.SetValue(4.2f);
    EXPECT_EQ(heard.size(), count) << "rounding to the same value is no change";
    // Changes the value without calling listeners. The 9 also serves the last check: the left end
    // stands for 0, so an accepted press there would show.
    slider.SetValueWithoutNotify(9);
    EXPECT_EQ(heard.size(), count);

    slider.interactable = false;
    Press({-400, 0});
    EXPECT_FLOAT_EQ(slider.value(), 9.0f) << "a disabled slider ignores fingers";
    Release();
}

}  // namespace
