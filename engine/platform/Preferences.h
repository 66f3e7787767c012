#pragma once
// The player's persistent preferences: a flat map from keys to int, float or text values that
// survives restarts, kept in one file of the data directory.
//
// Keys and texts are sequences of 16-bit code units, stored and returned exactly: the kit's
// scrambled store writes arbitrary units (lone surrogates included), and a save that cannot be
// read back would be lost progress. UTF-8 overloads serve plain callers; see TextEncoding.h for
// what they do with units UTF-8 cannot carry.
//
// Each key holds one value of one type. Getting a key that is missing, or that holds another type,
// returns the caller's default. Setting a key replaces whatever it held.
//
// When saves happen:
//   - Save() writes the file now if anything changed since the last write.
//   - PreferencesAutosave (an engine system) writes at the end of a frame in which something
//     changed, at most once per second, so progress reaches the disk within a frame or a second
//     of being made even if the process is then killed.
//   - The destructor saves what is still unsaved (the normal quit).
// Every write replaces the file atomically (AtomicFile.h): a crash at any instant leaves the
// previous complete file or the new one.
//
// At load: a temporary file left by an interrupted save is removed; a damaged file (bad
// signature, length, checksum or entry, or more than kMaxFileBytes, which is not read) is
// reported once through engine::Log with its path, moved aside to "<file>.damaged" (or
// "<file>.damaged.N" when that exists) and the game starts with empty preferences.
// Problems of the device are not damage and lose nothing: a directory standing at the path is
// left alone (saves fail until it goes); a file that cannot be read (permissions, I/O error) is
// kept and never saved over in that run, whose progress stays in memory.
// A failing save is logged with its reason (once until a save succeeds again), keeps the
// previous file and is retried by the next Save(); FailedSavesInARow() lets the autosave tell
// the player when it keeps failing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferencesFormat.h"

namespace engine {

class Preferences {
public:
    // Preferences held in memory only (nothing is read or written): tests and tools.
    Preferences() = default;
    // Loads `file` (a missing file is an empty start) and saves to it.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The instance the game uses: the one installed by SetCurrent, else a process-wide in-memory
    // instance, so that code running without a data directory (unit tests) still works.
    static Preferences& Current();
    // Installs `preferences` (not owned; null restores the in-memory instance).
    static void SetCurrent(Preferences* preferences);

    void SetInt(std::u16string_view key, int32_t value);
    int32_t GetInt(std::u16string_view key, int32_t defaultValue = 0) const;
    void SetFloat(std::u16string_view key, float value);
    float GetFloat(std::u16string_view key, float defaultValue = 0.0f) const;
    void SetString(std::u16string_view key, std::u16string_view value);
    std::u16string GetString(std::u16string_view key, std::u16string_view defaultValue = {}) const;
    bool HasKey(std::u16string_view key) const;
    void DeleteKey(std::u16string_view key);

    // UTF-8 forms of the above.
    void SetInt(std::string_view key, int32_t value);
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Writes the file if anything changed. True when everything is on disk afterwards.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    // A start rejects a larger file as damaged without reading it, and a save refuses to write
    // one: the preferences are a few kilobytes.
    static constexpr uint64_t kMaxFileBytes = 8u << 20;

    // Saves that failed since the last one that succeeded.
    uint64_t FailedSavesInARow() const { return failedSaves_; }
    // Counts successful writes of the file (for the autosave policy and its tests).
    uint64_t SaveCount() const { return saveCount_; }
    const std::filesystem::path& File() const { return file_; }

    // Makes the next write stop part-way, as a failed write or as a crash of the process. After a
    // simulated crash this instance writes nothing more, as a dead process would not.
    void InjectWriteFault(AtomicWriteFault fault) { fault_ = fault; }

private:
    void Load();
    void Put(std::u16string_view key, PreferenceValue value);
    void KeepDamagedFileAside(const std::string& reason);

    std::filesystem::path file_;  // empty: memory only
    PreferenceMap entries_;
    bool dirty_ = false;
    bool crashed_ = false;
    bool reportingSaveFailure_ = false;
    bool unreadableFile_ = false;  // the file could not be read at load: never save over it
    uint64_t failedSaves_ = 0;
    uint64_t saveCount_ = 0;
    std::optional<AtomicWriteFault> fault_;
};

}  // namespace engine
