/*
 * Keeps typed values as text in the string preferences. Setters turn a value into text and Store
 * scrambles both key and text; getters go through Read, which undoes this, parses the text, tests
 * the value and falls back to the caller's default when any step fails. Date-times take a path of
 * their own, with a scrambled key but plain digits as the value. A damaged entry is logged and
 * left in place until the next write.
 */
#include "kit/database/DatabaseManager.h"

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "engine/platform/Preferences.h"
#include "engine/platform/TextEncoding.h"
#include "kit/database/DateTimeSerial.h"
#include "kit/log/LogSystem.h"
#include "kit/utils/Utility.h"

namespace VeskKit::Database {
namespace {

// Serves both directions: Load applies it to what Store wrote, so Encrypt with this key has to be
// its own inverse. Changing the key makes existing entries unfindable.
std::u16string Scramble(std::u16string_view text) {
    return Utils::Utility::Encrypt(text, DatabaseManager::kScrambleKey);
}

std::u16string ScrambledKey(std::string_view key) {
    return Scramble(engine::ToUtf16(key));
}

void Store(std::string_view key, std::u16string_view text) {
    engine::Preferences::Current().SetString(ScrambledKey(key), Scramble(text));
}

// The plain text stored under `key`, or empty when missing.
std::u16string Load(std::string_view key) {
    return Scramble(engine::Preferences::Current().GetString(ScrambledKey(key)));
}

// Without a precision, to_chars writes the shortest text that reads back as the same value,
// whatever the locale. The form can surprise: the double 501 becomes "501" but 100000 becomes
// "1e+05", which GetInt would refuse, so read a key with the getter that matches its setter. The
// longest double takes 24 characters, well inside the buffer.
template <class T>
std::u16string NumberText(T value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return engine::ToUtf16(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

// Once per key and run, so a damaged entry read every frame does not flood the log.
void ReportUnreadable(std::string_view key, std::string_view expected, const std::u16string& text) {
    static std::set<std::string, std::less<>> reported;
    // The set is shared by all value types and holds only keys, so a second, different damage
    // under the same key is not logged in this run.
    if (!reported.emplace(key).second)
        return;
    Log::LogSystem::Log(engine::LogType::Warning, "stored value of '" + std::string(key) +
                                                      "' is not " + std::string(expected) +
                                                      " (\"" + engine::ToUtf8(text) +
                                                      "\"); using the default");
}

// The number a whole text spells, or nullopt.
template <class T>
std::optional<T> ParseNumber(const std::u16string& text) {
    const std::string narrow = engine::ToUtf8(text);
    T value{};
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "12abc", or "5.5" read as an int. A number too large for T comes back as an error and is
    // refused as well.
    if (error != std::errc() || end != narrow.data() + narrow.size())
        return std::nullopt;
    return value;
}

// `expected` names what a readable value is, for the log ("a valid int").
template <class T, class Accept>
T Read(std::string_view key, std::string_view expected, T defaultValue, Accept accept) {
    const std::u16string text = Load(key);
    // A missing key is normal for a new player and gives the default without a log entry; a stored
    // empty string looks the same from here.
    if (text.empty())
        return defaultValue;
    const std::optional<T> value = ParseNumber<T>(text);
    if (!value || !accept(*value)) {
        ReportUnreadable(key, expected, text);
        return defaultValue;
    }
    return *value;
}

template <class T>
T Read(std::string_view key, std::string_view expected, T defaultValue) {
    return Read(key, expected, defaultValue, [](T) { return true; });
}

}  // namespace

void DatabaseManager::SetInt(std::string_view key, int32_t value) {
    Store(key, NumberText(value));
}

int32_t DatabaseManager::GetInt(std::string_view key, int32_t defaultValue) {
    return Read(key, "a valid int", defaultValue);
}

void DatabaseManager::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool DatabaseManager::GetBool(std::string_view key, bool defaultValue) {
    // Only 1 is true. A readable 2 gives false, even when the default is true, while unreadable
    // text gives the default.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void DatabaseManager::SetFloat(std::string_view key, float value) {
    Store(key, NumberText(value));
}

float DatabaseManager::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, "a valid float", defaultValue);
}

void DatabaseManager::SetDouble(std::string_view key, double value) {
    Store(key, NumberText(value));
}

double DatabaseManager::GetDouble(std::string_view key, double defaultValue) {
    return Read(key, "a valid double", defaultValue);
}

double DatabaseManager::GetDoubleInRange(std::string_view key, double defaultValue, double min,
                                         double max) {
    // Both bounds are accepted. The text is built on each call, though it is used only if the
    // stored value is refused.
    const std::string expected =
        "a number from " + engine::ToUtf8(NumberText(min)) + " to " + engine::ToUtf8(NumberText(max));
    // Written so that NaN, which compares false with everything, is refused too.
    return Read(key, expected, defaultValue, [&](double value) { return value >= min && value <= max; });
}

void DatabaseManager::SetString(std::string_view key, std::string_view value) {
    Store(key, engine::ToUtf16(value));
}

void DatabaseManager::SetTime(std::string_view key, engine::DateTime value) {
    // The digits are stored unscrambled, so Store and Read cannot be used for times: Load would
    // scramble the plain digits and the parse would fail.
    engine::Preferences::Current().SetString(ScrambledKey(key), NumberText(ToSerial(value)));
}

engine::DateTime DatabaseManager::GetTime(std::string_view key, engine::DateTime defaultValue) {
    const std::u16string text = engine::Preferences::Current().GetString(ScrambledKey(key));
    if (text.empty())
        return defaultValue;
    const std::optional<int64_t> serial = ParseNumber<int64_t>(text);
    // Text that is not a whole 64-bit integer and a serial that FromSerial turns down both end as
    // an empty time, so one check below covers the two.
    const std::optional<engine::DateTime> time = serial ? FromSerial(*serial) : std::nullopt;
    if (!time) {
        ReportUnreadable(key, "a valid date-time", text);
        return defaultValue;
    }
    return *time;
}

}  // namespace VeskKit::Database
