#include <gtest/gtest.h>

#include "../sounds/SoundsFixture.h"
#include "casual/ui/button/PlaySfxOnClick.h"
#include "engine/ui/Button.h"
#include "kit/database/SettingsDatabase.h"

namespace {

class PlaySfxOnClickTest : public sounds_testing::SoundsFixture {
protected:
    PlaySfxOnClick& MakeButton(SoundType type, bool haptic) {
        engine::GameObject& go = engine::GameObject::Create("btnTest");
        button = &go.AddComponent<engine::ui::Button>();
        PlaySfxOnClick& sfx = go.AddComponent<PlaySfxOnClick>();
        sfx.soundType = type;
        sfx.useHaptic = haptic;
        return sfx;
    }
    engine::ui::Button* button = nullptr;
};

TEST_F(PlaySfxOnClickTest, APressPlaysItsSoundThenTheClickWithOneTapPerHalfSecond) {
    MakeButton(SoundType::MenuOpen, true);
    button->Click();
    ASSERT_EQ(audio().played().size(), 2u);
    EXPECT_FLOAT_EQ(audio().played()[0].volume, 0.15f);   // the menu sound
    EXPECT_FLOAT_EQ(audio().played()[1].volume, 0.375f);  // then the click
    EXPECT_EQ(Taps(), 1);
    RunSeconds(0.3);
    button->Click();
    EXPECT_EQ(Taps(), 1);  // both presses click, one taps
    RunSeconds(0.2);       // half a second after the first
    button->Click();
    EXPECT_EQ(Taps(), 2);
}

TEST_F(PlaySfxOnClickTest, AButtonClickButtonClicksTwiceAndTheHapticCanBeSwitchedOff) {
    MakeButton(SoundType::ButtonClick, false);
    button->Click();
    EXPECT_EQ(Started("Effect"), 2);
    EXPECT_EQ(Taps(), 0);
}

TEST_F(PlaySfxOnClickTest, ADisabledComponentNoLongerListens) {
    PlaySfxOnClick& sfx = MakeButton(SoundType::MenuOpen, true);
    sfx.SetEnabled(false);
    button->Click();
    EXPECT_TRUE(audio().played().empty());
    EXPECT_EQ(Taps(), 0);
    sfx.SetEnabled(true);
    button->Click();
    EXPECT_EQ(Started("Effect"), 2);
}

TEST_F(PlaySfxOnClickTest, APressThatClosesItsScreenStillSounds) {
    MakeButton(SoundType::MenuOpen, true);
    // The screen's own listener hides it (and the sound component with it); shown again, the
    // screen's listener is there before the sound component comes back.
    button->onClick.Add([this] { button->gameObject().SetActive(false); });
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    button->Click();
    EXPECT_EQ(Started("Effect"), 2);
    EXPECT_EQ(Taps(), 1);
}

TEST_F(PlaySfxOnClickTest, VibrationOffKeepsTheTapSilentButRestartsItsGap) {
    MakeButton(SoundType::MenuOpen, true);
    VeskKit::Database::SettingsDatabase::SetVibration(false);
    button->Click();
    EXPECT_EQ(Taps(), 0);
    VeskKit::Database::SettingsDatabase::SetVibration(true);
    RunSeconds(0.3);
    button->Click();
    EXPECT_EQ(Taps(), 0);  // the silent tap restarted the half-second gap
    RunSeconds(0.2);
    button->Click();
    EXPECT_EQ(Taps(), 1);
}

}  // namespace
