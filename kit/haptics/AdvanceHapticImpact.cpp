/*
 * Reads the HapticState switch at each play request, so a change applies from the next call.
 */
#include "kit/haptics/AdvanceHapticImpact.h"

#include "engine/platform/Haptics.h"
#include "kit/haptics/HapticPatternPreset.h"
#include "kit/haptics/HapticState.h"

void AdvanceHapticImpact::PlayHaptic(const HapticPatternPreset& hapticPattern) {
    if (HapticState::GetHapticState())
        engine::Haptics::PlayPattern(hapticPattern.RumbleWaveFormAsset);
}

// Ignores the switch.
void AdvanceHapticImpact::StopHaptic() {
    engine::Haptics::StopAll();
}
