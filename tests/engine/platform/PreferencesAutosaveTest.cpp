#include "engine/platform/PreferencesAutosave.h"

#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveProblemNotice.h"
#include "engine/ui/Label.h"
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

// A save that keeps failing (here a directory stands where the file goes, which no retry mends)
// is retried every second and, after a few failures, shown to the player once.
TEST_F(PreferencesAutosaveTest, ASaveThatKeepsFailingIsRetriedAndThePlayerToldOnce) {
    LogCapture log;
    std::filesystem::create_directories(dir / "blocked.dat" / "in the way");
    Preferences blocked(dir / "blocked.dat");
    Preferences::SetCurrent(&blocked);
    blocked.SetInt("coins", 50);
    RunSeconds(PreferencesAutosave::kFailuresBeforeNotice - 1.5);
    EXPECT_EQ(FindObjectOfType<SaveProblemNotice>(), nullptr);
    RunSeconds(1.0);
    EXPECT_EQ(blocked.FailedSavesInARow(), PreferencesAutosave::kFailuresBeforeNotice);
    const SaveProblemNotice* notice = FindObjectOfType<SaveProblemNotice>();
    ASSERT_NE(notice, nullptr);
    const auto* label = FindObjectOfType<ui::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, SaveProblemNotice::kText);

    RunSeconds(SaveProblemNotice::kShownSeconds + 10.0);
    EXPECT_EQ(FindObjectOfType<SaveProblemNotice>(), nullptr);  // gone, and not shown again
    EXPECT_GT(blocked.FailedSavesInARow(), 15u);
    // The directory is reported at load, and the failure once, not every second.
    EXPECT_EQ(log.Entries().size(), 2u);

    // Once the way is clear the next retry saves.
    std::filesystem::remove_all(dir / "blocked.dat");
    RunSeconds(1.0);
    EXPECT_FALSE(blocked.HasUnsavedChanges());
    EXPECT_EQ(Preferences(dir / "blocked.dat").GetInt("coins", 0), 50);
    Preferences::SetCurrent(&prefs);
}

}  // namespace
}  // namespace engine
