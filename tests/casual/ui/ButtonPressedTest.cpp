/*
 * A button with an Animator and a ButtonPressed component is pressed, released, made inactive and
 * hidden, and each step is checked twice. The animator's state name changes at once, while the
 * scale on the transform needs time to follow, so the tests run 0.2 s before they read it. Hiding
 * and showing the object exercises the enable and disable paths.
 */
#include <gtest/gtest.h>

#include "casual/ui/button/ButtonPressed.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

namespace {

using engine::ui::Animator;

class ButtonPressedTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::GameObject& go = engine::GameObject::Create("StartButton");
        button = &go.AddComponent<engine::ui::Button>();
        animator = &go.AddComponent<Animator>();
        animator->states = {{"Default", glm::vec3(1.0f), std::nullopt, 0.1f},
                            {"Pressed", glm::vec3(1.1f, 0.9f, 1.0f), std::nullopt, 0.1f},
                            {"Inactive", glm::vec3(0.8f), std::nullopt, 0.1f}};
        // The object is inactive while ButtonPressed is added, so the component is enabled only
        // after both of its references are set. Added to an active object, it would be enabled
        // without them.
        go.SetActive(false);
        pressed = &go.AddComponent<ButtonPressed>();
        pressed->_button = button;
        pressed->_buttonAnimator = animator;
        go.SetActive(true);
        object = &go;
    }
    glm::vec3 Scale() const { return object->transform().LocalScale(); }

    engine::GameObject* object = nullptr;
    engine::ui::Button* button = nullptr;
    Animator* animator = nullptr;
    ButtonPressed* pressed = nullptr;
};

TEST_F(ButtonPressedTest, TheFingerAndTheScreenMoveTheButtonBetweenItsLooks) {
    EXPECT_EQ(animator->currentState(), "Default") << "enabled, it starts at its default look";
    engine::ui::PointerEvent finger;
    button->OnPointerDown(finger);
    EXPECT_EQ(animator->currentState(), "Pressed");
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale().x, 1.1f);
    EXPECT_FLOAT_EQ(Scale().y, 0.9f);
    // Letting go is enough to return to the default look; no click has to follow.
    button->OnPointerUp(finger);
    EXPECT_EQ(animator->currentState(), "Default");
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale().x, 1.0f);

    pressed->PlayInactiveAnimation();
    RunSeconds(0.2);
    EXPECT_EQ(animator->currentState(), "Inactive");
    EXPECT_FLOAT_EQ(Scale().x, 0.8f);
    // A trigger no state answers changes nothing.
    animator->SetTrigger(Animator::StringToHash("Highlighted"));
    EXPECT_EQ(animator->currentState(), "Inactive");
    // Shown again, the button is back to its default look.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->currentState(), "Default");
    // Its listeners went with the disable and came back once: one press, one trigger.
    pressed->PlayInactiveAnimation();
    // The button was put back to Inactive first, so the Pressed state can only come from this
    // press.
    button->OnPointerDown(finger);
    EXPECT_EQ(animator->currentState(), "Pressed");
}

}  // namespace
