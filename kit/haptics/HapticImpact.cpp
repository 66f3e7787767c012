/*
 * Reads the vibration setting on every call, so a change applies from the next impact.
 */
#include "kit/haptics/HapticImpact.h"

#include "kit/database/SettingsDatabase.h"

void HapticImpact::Impact(engine::HapticFeedback feedback) {
    if (VeskKit::Database::SettingsDatabase::Vibration())
        engine::Haptics::Play(feedback);
}
