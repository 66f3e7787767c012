#pragma once
// Plays an authored vibration pattern while the toolkit's switch is on, and stops all vibration.

struct HapticPatternPreset;

class AdvanceHapticImpact {
public:
    static void PlayHaptic(const HapticPatternPreset& hapticPattern);
    static void StopHaptic();
};
