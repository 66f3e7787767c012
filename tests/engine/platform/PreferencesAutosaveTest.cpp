#include "engine/platform/PreferencesAutosave.h"

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "support/EngineFixture.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

class PreferencesAutosaveTest : public testing_support::EngineFixture {
protected:
    PreferencesAutosaveTest() {
        Preferences::SetCurrent(&prefs);
        engine.System<PreferencesAutosave>();
    }

    testing_support::TemporaryDirectory dir;
    Preferences prefs{dir / "prefs.dat"};
};

TEST_F(PreferencesAutosaveTest, ALoneChangeIsWrittenInItsFrameAndABurstOncePerSecond) {
    RunFrames(3);
    EXPECT_EQ(prefs.SaveCount(), 0u);  // nothing changed, nothing written

    prefs.SetInt("level", 1);
    RunFrames(1);
    EXPECT_EQ(prefs.SaveCount(), 1u);
    EXPECT_EQ(Preferences(dir / "prefs.dat").GetInt("level", 0), 1);

    for (int level = 2; level < 40; ++level) {  // a change every frame for over half a second
        prefs.SetInt("level", level);
        RunFrames(1);
    }
    EXPECT_EQ(prefs.SaveCount(), 1u);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    RunSeconds(0.5);
    EXPECT_EQ(prefs.SaveCount(), 2u);
    EXPECT_EQ(Preferences(dir / "prefs.dat").GetInt("level", 0), 39);
}

}  // namespace
}  // namespace engine
