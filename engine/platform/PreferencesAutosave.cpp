#include "engine/platform/PreferencesAutosave.h"

#include "engine/platform/Preferences.h"

namespace engine {

void PreferencesAutosave::LateFrame() {
    Preferences& preferences = Preferences::Current();
    if (!preferences.HasUnsavedChanges())
        return;
    const double now = engine_.time().unscaledTime;
    if (now - lastWrite_ < kMinimumInterval)
        return;
    lastWrite_ = now;
    preferences.Save();
}

}  // namespace engine
