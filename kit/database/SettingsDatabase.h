#pragma once
// The player's switches, kept in the key-value store.

namespace VeskKit::Database {

class SettingsDatabase {
public:
    // Sound effects on ("SoundStatus", on unless switched off).
    static bool Sound();
    static void SetSound(bool on);
    // Vibration on ("VibrationStatus", on unless switched off).
    static bool Vibration();
    static void SetVibration(bool on);
};

}  // namespace VeskKit::Database
