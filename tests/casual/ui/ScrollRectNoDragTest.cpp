/*
 * A scripted finger swipes across a scroll area whose content is a wide panel, once with
 * AllowControl off and once with it on. The swipe goes through the UI input like a real pointer.
 * The panel's position shows whether the content followed, and the two counters show that the
 * begin and end of the drag were reported either way.
 */
#include <gtest/gtest.h>

#include "casual/ui/mainmenu/ScrollRectNoDrag.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::ui::RectTransform;

class ScrollRectNoDragTest : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform& area = Element("Pages", nullptr, {1125, 1600});
        area.gameObject().AddComponent<engine::ui::Image>();
        scroll = &area.gameObject().AddComponent<ScrollRectNoDrag>();
        scroll->vertical = false;
        // With no limits and no inertia the panel stays exactly where the finger left it, so its
        // position can be compared with the swipe.
        scroll->movementType = engine::ui::MovementType::Unrestricted;
        scroll->inertia = false;
        panel = &Element("Panel", &area.transform(), {4500, 1600});
        scroll->content = panel;
        scroll->onBeginDrag.Add([this] { ++begun; });
        scroll->onEndDrag.Add([this] { ++ended; });
        RunFrames(1);
    }
    // A finger swipes 300 canvas units to the left over six frames.
    void SwipeLeft() {
        engine::ui::UiInput& input = ui.input();
        glm::vec2 at(200, 0);
        input.Down(engine::ui::kScriptPointer, Screen(at));
        RunFrames(1);
        // Each move gets a frame of its own, so the drag is seen as a series of steps from 200 to
        // -100.
        for (int i = 0; i < 6; ++i) {
            at.x -= 50;
            input.Move(engine::ui::kScriptPointer, Screen(at));
            RunFrames(1);
        }
        input.Up(engine::ui::kScriptPointer, Screen(at));
        RunFrames(1);
    }

    ScrollRectNoDrag* scroll = nullptr;
    RectTransform* panel = nullptr;
    int begun = 0;
    int ended = 0;
};

TEST_F(ScrollRectNoDragTest, TheFingerMovesThePagesOnlyWithControlButTheDragIsAlwaysTold) {
    // With control the pages follow the finger from where the drag began (its first move past
    // the drag threshold, 50 units in).
    const struct {
        bool allowControl;
        // Six moves of 50 make 300 units; the first only starts the drag, which leaves 250.
        float panelX;
    } cases[] = {{false, 0.0f}, {true, -250.0f}};
    for (const auto& c : cases) {
        // Both cases use the same panel and counters, so they are put back first.
        panel->SetAnchoredPosition({0, 0});
        begun = ended = 0;
        scroll->AllowControl = c.allowControl;
        SwipeLeft();
        EXPECT_NEAR(panel->anchoredPosition().x, c.panelX, 1.0f) << "control " << c.allowControl;
        EXPECT_EQ(begun, 1) << "control " << c.allowControl;
        EXPECT_EQ(ended, 1) << "control " << c.allowControl;
    }
}

}  // namespace
