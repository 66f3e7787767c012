#pragma once
// The game's key-value store on top of the engine's persistent preferences, scrambled so that the
// saved file shows no readable names or numbers.
//
// Stored form (a later version must read it, so it does not change):
//   key    Utility::Encrypt(key as UTF-16, kScrambleKey)
//   value  a text preference holding Utility::Encrypt(text, kScrambleKey), where text is
//            int     decimal digits, "-" first for negatives
//            bool    the int 1 (true) or 0 (false)
//            float,  the shortest decimal text that reads back to the same number, with "." as
//            double  the decimal point and "e" before an exponent ("0.1", "1e+20", "inf")
//            string  the string itself
//          date-times instead hold the decimal text of their serial form (DateTimeSerial.h),
//          unscrambled.
//
// Reads of a missing key give the caller's default. A stored text that does not parse (a damaged
// or hand-edited save), or a number outside the range its reader allows, also gives the default,
// and the key is logged once per run. Each key is
// written and read with one type only. Main thread only.

#include <cstdint>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace VeskKit::Database {

class DatabaseManager {
public:
    // Only its low 16 bits have an effect. Fixed for good: every save depends on it.
    static constexpr int32_t kScrambleKey = 0x6B1DC7A5;

    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static void SetBool(std::string_view key, bool value);
    // True exactly when the stored int is 1.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue);
    // A double that must be finite and lie in [min, max]: a stored value outside is a damaged
    // value, and reads as one that does not parse (the default, the key logged once).
    static double GetDoubleInRange(std::string_view key, double defaultValue, double min,
                                   double max);
    // Strings are written for other tools (the A/B group); the game reads none back.
    static void SetString(std::string_view key, std::string_view value);
    static void SetTime(std::string_view key, engine::DateTime value);
    static engine::DateTime GetTime(std::string_view key, engine::DateTime defaultValue);
};

}  // namespace VeskKit::Database
