/*
 * A simulated mouse is fed into RawInput and whole frames are run, so the checks cover the way
 * from pointer state through layout and hit targets to a button's onClick. Each button made by the
 * fixture writes its name into a shared list, which shows who was clicked and in what order.
 * Elements have to go through a frame after they are made or changed before a tap can find them as
 * they now are. Some tests skip the mouse and call Click() or IsInteractable() on the button
 * itself.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/RawInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

using engine::PointerButton;
using engine::ui::Button;
using engine::ui::SelectionState;

class InputTest : public ui_testing::UiFixture {
protected:
    // The base fixture is set up first, then the pointer system is requested before a test runs
    // its first frame.
    void SetUp() override {
        UiFixture::SetUp();
        engine.System<engine::RawInput>();
    }
    // The Image gives the button a surface to draw and to hit. At {0, 0} the default size reaches
    // from -150 to 150 across and from -75 to 75 up, which decides whether the points used below
    // hit or miss.
    Button& MakeButton(const std::string& name, glm::vec2 position, glm::vec2 size = {300, 150},
                       engine::Transform* parent = nullptr) {
        auto& rt = Element(name, parent, size, {0.5f, 0.5f}, position);
        rt.gameObject().AddComponent<engine::ui::Image>();
        auto& button = rt.gameObject().AddComponent<Button>();
        // The name is captured by value because the parameter is gone by the time a click arrives.
        button.onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }
    // A panel has an Image but no Button: it can stop a finger, yet it never adds to the list of
    // clicks.
    engine::ui::Image& MakePanel(const std::string& name, glm::vec2 size,
                                 engine::Transform* parent = nullptr) {
        return Element(name, parent, size).gameObject().AddComponent<engine::ui::Image>();
    }
    // One frame with the mouse at `canvasPoint`, pressed or not.
    void Mouse(glm::vec2 canvasPoint, bool pressed) {
        // The position is set before the button changes, so a press or release counts at the new
        // point. Only a change from the last state is sent: Mouse(a, true) followed by Mouse(b,
        // true) is a drag, with one press and no release.
        auto& raw = engine.System<engine::RawInput>();
        raw.SetPointerPosition(Screen(canvasPoint));
        if (pressed != held) {
            if (pressed)
                raw.PressButton(PointerButton::Left);
            else
                raw.ReleaseButton(PointerButton::Left);
            held = pressed;
        }
        // One frame for each call, so the press and the release of a tap are seen in different
        // frames.
        RunFrames(1);
    }
    void Tap(glm::vec2 canvasPoint) {
        Mouse(canvasPoint, true);
        Mouse(canvasPoint, false);
    }

    // Names of the clicked buttons, oldest first.
    std::vector<std::string> clicks;
    // The state last sent to RawInput, needed to tell a new press from one that goes on.
    bool held = false;
};

TEST_F(InputTest, AClickIsAPressAndAReleaseOverTheSameButton) {
    Button& ok = MakeButton("Ok", {0, 0});
    RunFrames(1);  // laid out and drawn once: now it can be hit
    Tap({10, 10});
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});

    Mouse({0, 0}, true);
    EXPECT_EQ(ok.state(), SelectionState::Pressed);
    // The button ends at x = 150, so 400 is well outside it.
    Mouse({400, 0}, true);
    EXPECT_EQ(ok.state(), SelectionState::Normal) << "the finger slid off: shown released";
    Mouse({400, 0}, false);
    EXPECT_EQ(clicks.size(), 1u) << "released elsewhere: no click";

    // The press stays tied to the button where it began. Leaving and coming back before the
    // release still makes a click.
    Mouse({0, 0}, true);
    Mouse({400, 0}, true);
    Mouse({20, 0}, true);
    EXPECT_EQ(ok.state(), SelectionState::Pressed) << "and back on it";
    Mouse({20, 0}, false);
    EXPECT_EQ(clicks.size(), 2u);

    Mouse({0, 600}, true);  // on nothing
    Mouse({0, 0}, false);
    EXPECT_EQ(clicks.size(), 2u) << "a press that began off the UI clicks nothing";
}

TEST_F(InputTest, TheTopmostRaycastTargetTakesTheFingerAndBlocksWhatIsUnder) {
    // Under covers x from -150 to 150 and Over from -50 to 250. A tap at 50 lies on both, and one
    // at -100 on Under alone.
    MakeButton("Under", {0, 0});
    Button& over = MakeButton("Over", {100, 0});
    // The caption is a child lying over the whole button, and a tap there must still count for
    // Over.
    auto& caption = over.gameObject().transform();
    auto& label =
        Element("Caption", &caption, {300, 150}).gameObject().AddComponent<engine::ui::Label>();
    label.text = "Go";
    RunFrames(1);
    Tap({50, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"}) << "later siblings draw and hit on top";
    EXPECT_TRUE(ui.IsPointerOverUi(Screen({50, 0})));
    EXPECT_FALSE(ui.IsPointerOverUi(Screen({0, 500})));

    // As large as the reference resolution, so it covers the canvas. Being made last, it also lies
    // on top.
    engine::ui::Image& popup = MakePanel("Popup", {1125, 2436});
    RunFrames(1);
    Tap({50, 0});
    EXPECT_EQ(clicks.size(), 1u) << "a full-screen panel blocks the buttons under it";
    EXPECT_TRUE(ui.IsPointerOverUi(Screen({0, 500}))) << "and the 3D board as well";

    auto& group = popup.gameObject().AddComponent<engine::ui::CanvasGroup>();
    group.blocksRaycasts = false;
    RunFrames(1);
    Tap({-100, 0});
    EXPECT_EQ(clicks.back(), "Under") << "a group that does not block lets fingers through";

    // Another canvas drawn over this one blocks; one drawn under it does not.
    auto& overlay = engine::GameObject::Create("Overlay Canvas");
    auto& second = overlay.AddComponent<engine::ui::Canvas>();
    // Larger than the canvas in both directions, so the tap at -100 is certain to lie on it.
    Element("Blocker", &overlay.transform(), {2000, 3000})
        .gameObject()
        .AddComponent<engine::ui::Image>();
    second.sortingOrder = 1;
    RunFrames(1);
    Tap({-100, 0});
    EXPECT_EQ(clicks.size(), 2u);
    // The popup still lets fingers through, so with this canvas moved underneath the tap reaches
    // Under again.
    second.sortingOrder = -1;
    RunFrames(1);
    Tap({-100, 0});
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(InputTest, ANonInteractableButtonTakesPressesButDoesNothingAndLooksDisabled) {
    Button& under = MakeButton("Under", {0, 0});
    // Made second at the same place, so it covers Under completely.
    Button& off = MakeButton("Off", {0, 0});
    off.interactable = false;
    // The tint fades over time, and the exact comparison below needs the fade to be finished.
    RunSeconds(0.5);
    Tap({0, 0});
    EXPECT_TRUE(clicks.empty()) << "the press went to the disabled button and stopped there";
    EXPECT_FALSE(off.Click());
    EXPECT_EQ(off.state(), SelectionState::Disabled);
    EXPECT_EQ(off.tint(), off.disabledColor) << "faded to the disabled look";
    EXPECT_EQ(under.tint(), under.normalColor);

    off.interactable = true;
    auto& group = Element("Group").gameObject().AddComponent<engine::ui::CanvasGroup>();
    // From here on no frame is run: IsInteractable() looks at the groups above at the moment it is
    // called.
    off.transform().SetParent(&group.transform(), false);
    group.interactable = false;
    EXPECT_FALSE(off.IsInteractable()) << "a group above decides too";
    // The flag cuts off groups further up, while this group's own interactable still counts.
    group.ignoreParentGroups = true;
    EXPECT_FALSE(off.IsInteractable()) << "ignoring parents does not ignore itself";
    group.interactable = true;
    EXPECT_TRUE(off.IsInteractable());
}

TEST_F(InputTest, ListenersAreAddedAndRemovedByTokenAndMayBeAddedTwice) {
    Button& button = MakeButton("B", {0, 0});
    int heard = 0;
    const int first = button.onClick.Add([&] { ++heard; });
    button.onClick.Add([&] { ++heard; });
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(heard, 2);
    // The token removes one listener only. Two calls from the first click and one from the second
    // make 3, while clickCount() counts clicks and gives 2.
    button.onClick.Remove(first);
    button.Click();
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(button.clickCount(), 2);
}

TEST_F(InputTest, PressFeedbackShrinksTheDrawingButNotWhereFingersHit) {
    Button& button = MakeButton("B", {0, 0}, {400, 200});
    RunFrames(1);
    // A copy, because the frames that follow renew the hit targets.
    const auto before = ui.hitTargets().back().corners;
    Mouse({0, 0}, true);
    // Long enough for the shrinking to reach its end value.
    RunSeconds(0.2);
    EXPECT_NEAR(button.drawScale(), button.pressedScale, 1e-4f);
    // The button is the only thing drawn, so the last quad is its image. With a pressedScale of
    // 0.9, for example, it would be 360 wide, while the hit area stays at 400.
    const auto& drawn = ui.drawList().back().corners;
    EXPECT_NEAR(drawn[1].x - drawn[0].x, 400 * button.pressedScale, 0.5f);
    EXPECT_EQ(ui.hitTargets().back().corners, before);
    Mouse({0, 0}, false);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(button.drawScale(), 1.0f);
    EXPECT_EQ(clicks.size(), 1u);
}

// A headless game's frames are looked at by nobody: the UI then builds no quads (and renders no
// glyphs for them) and no frame plan is worked out, but it still lays out and finds what a
// finger hits, so buttons work as before. Shown again, the frame is drawn in full.
TEST_F(InputTest, UnwatchedFramesDrawNothingButButtonsStillWork) {
    auto& renderer = engine.System<engine::RenderSystem>();
    renderer.SetPresenting(false);
    MakeButton("Ok", {0, 0});
    Element("Caption", nullptr, {300, 80}, {0.5f, 0.5f}, {0, 300})
        .gameObject()
        .AddComponent<engine::ui::Label>()
        .text = "Play";
    RunFrames(1);
    EXPECT_TRUE(ui.drawList().empty());
    EXPECT_TRUE(renderer.lastPlan().overlay.empty());
    // The caption takes no hits, so the button is the only target, found although nothing was
    // drawn.
    EXPECT_EQ(ui.hitTargets().size(), 1u);
    Tap({10, 10});
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});

    renderer.SetPresenting(true);
    RunFrames(1);
    EXPECT_GE(ui.drawList().size(), 5u) << "the button and the four letters";
    // Every quad of the UI goes into the plan's overlay, so both lists have the same length.
    EXPECT_EQ(renderer.lastPlan().overlay.size(), ui.drawList().size());
}

}  // namespace
