/*
 * Saves changed preferences late in the frame and, once failures mount up, asks SaveProblemNotice
 * to appear.
 */
#include "engine/platform/PreferencesAutosave.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/SaveProblemNotice.h"

namespace engine {

void PreferencesAutosave::LateFrame() {
    Preferences& preferences = Preferences::Current();
    if (!preferences.HasUnsavedChanges())
        return;
    const double now = engine_.time().unscaledTime;
    if (now - lastWrite_ < kMinimumInterval)
        return;
    // Stamped before the attempt, so that a failed save waits out the interval as well.
    lastWrite_ = now;
    if (preferences.Save() || noticeShown_)
        return;
    if (preferences.FailedSavesInARow() >= kFailuresBeforeNotice) {
        SaveProblemNotice::Show();
        noticeShown_ = true;
    }
}

}  // namespace engine
