#pragma once
// The vibration toolkit's own switch ("Vibration" in the store, on unless switched off). The
// toolkit plays only while the player's vibration setting ("VibrationStatus") is on as well, so
// that switching vibration off in the settings silences continuous and pattern vibrations just
// as it silences the taps.

class HapticState {
public:
    static bool GetHapticState();
    static void SetHapticState(bool value);
};
