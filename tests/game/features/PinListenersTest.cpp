#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Finger.h"
#include "engine/input/TouchSelectable.h"
#include "game/features/pin/PinHighlighter.h"
#include "game/features/pin/PinMovementController.h"
#include "support/EngineFixture.h"

namespace {

class PinListenersTest : public testing_support::EngineFixture {};

// The pin's components listen to its selection only while they are enabled: a disabled or
// destroyed one leaves nothing behind on the selection that could call into it later.
template <class Listener>
void ExpectListensOnlyWhileEnabled(engine::Engine& engine) {
    engine::GameObject& pin = engine::GameObject::Create("Pin");
    auto& selectable = pin.AddComponent<engine::TouchSelectable>();
    auto& listener = pin.AddComponent<Listener>();
    engine.FlushDestroyed();
    EXPECT_FALSE(selectable.OnSelected.Empty());
    EXPECT_FALSE(selectable.OnDeselected.Empty());

    listener.SetEnabled(false);
    EXPECT_TRUE(selectable.OnSelected.Empty());
    EXPECT_TRUE(selectable.OnDeselected.Empty());
    listener.SetEnabled(true);
    EXPECT_FALSE(selectable.OnSelected.Empty());

    engine::Destroy(&listener);
    engine.FlushDestroyed();
    EXPECT_TRUE(selectable.OnSelected.Empty());
    EXPECT_TRUE(selectable.OnDeselected.Empty());
    // Selecting the pin now reaches no one (under the sanitizers a stale listener would show).
    selectable.Select(engine::Finger{});
    selectable.Deselect();
}

TEST_F(PinListenersTest, TheMoverListensToItsPinOnlyWhileEnabled) {
    ExpectListensOnlyWhileEnabled<PinMovementController>(engine);
}

TEST_F(PinListenersTest, TheHighlighterListensToItsPinOnlyWhileEnabled) {
    ExpectListensOnlyWhileEnabled<PinHighlighter>(engine);
}

}  // namespace
