/*
 * Keeps typed key-value entries in memory and mirrors them to one file. The constructor loads the
 * file, setters go through Put, which marks the instance dirty only on a real change, and Save
 * encodes the whole map and replaces the file. The dirty flag links the two sides: it is cleared
 * once a write has succeeded, so a failed save is tried again by the next call. The UTF-8
 * overloads convert their text and work on the same UTF-16 entries.
 */
#include "engine/platform/Preferences.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/TextEncoding.h"

namespace engine {
namespace {

// Not owned. The destructor clears it when the installed instance dies, so Current never returns a
// dangling reference.
Preferences* installed = nullptr;

Preferences& InMemory() {
    static Preferences instance;
    return instance;
}

// Null both for a missing key and for a value of another type, since std::get_if yields null on a
// type mismatch; the getters turn either into the default. The pointer refers into the map, so it
// must be used before the entry is changed or erased.
template <class T>
const T* Find(const PreferenceMap& entries, std::u16string_view key) {
    auto it = entries.find(std::u16string(key));
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

// Tries ".damaged", then ".damaged.1", ".damaged.2" and so on until a name is free, so earlier
// copies are not overwritten. The name is rebuilt from the original path each time, or the
// suffixes would pile up.
std::filesystem::path FreeBackupPath(const std::filesystem::path& file) {
    std::filesystem::path backup = file;
    backup += ".damaged";
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(backup, ec); ++n) {
        backup = file;
        backup += ".damaged." + std::to_string(n);
    }
    return backup;
}

}  // namespace

Preferences& Preferences::Current() {
    return installed ? *installed : InMemory();
}

void Preferences::SetCurrent(Preferences* preferences) {
    installed = preferences;
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Preferences::~Preferences() {
    // Only the installed instance uninstalls itself; destroying another one leaves the current one
    // in place.
    if (installed == this)
        installed = nullptr;
    Save();
}

// Entries are filled only by a complete, successfully decoded read; each other outcome leaves the
// map empty. The dirty flag stays false throughout, so merely starting up never causes a write.
void Preferences::Load() {
    std::error_code ec;
    const std::filesystem::path temporary = TemporaryPathFor(file_);
    if (std::filesystem::is_regular_file(temporary, ec)) {
        // Only a save that died before its rename leaves this; the file itself is still the
        // last complete save.
        std::filesystem::remove(temporary, ec);
        Log::Info("removed an unfinished save " + temporary.string());
    }

    FileRead read = ReadWholeFile(file_, kMaxFileBytes);
    switch (read.status) {
        case FileReadStatus::Missing:
            return;
        case FileReadStatus::NotAFile:
            // Nothing of ours is lost and nothing is moved: saves fail (and are retried, and the
            // player is told) until whatever stands there is taken away.
            Log::Error("preferences file " + file_.string() + " cannot be used (" + read.error +
                       "); it is left as it is and the game starts with empty preferences");
            return;
        case FileReadStatus::Unreadable:
            // Not damage: the progress in it may be whole. Saving over it would lose that, so
            // this run keeps its progress in memory only.
            Log::Error("preferences file " + file_.string() + " cannot be read (" + read.error +
                       "); it is kept as it is and not saved over in this run, which starts "
                       "with empty preferences");
            unreadableFile_ = true;
            return;
        case FileReadStatus::TooLarge:
            KeepDamagedFileAside(std::to_string(read.size) + " bytes, more than the " +
                                 std::to_string(kMaxFileBytes) + " a preferences file may have");
            return;
        case FileReadStatus::Read:
            break;
    }
    DecodedPreferences decoded = DecodePreferences(read.bytes);
    if (!decoded.ok) {
        KeepDamagedFileAside(decoded.error);
        return;
    }
    // Not marked dirty, because these entries are what the file already holds.
    entries_ = std::move(decoded.entries);
}

// Moving the file away leaves its path free, so the next save creates a new file and the damaged
// one stays for inspection.
void Preferences::KeepDamagedFileAside(const std::string& reason) {
    const std::filesystem::path backup = FreeBackupPath(file_);
    std::error_code ec;
    std::filesystem::rename(file_, backup, ec);
    if (ec) {
        Log::Error("preferences file " + file_.string() + " is damaged (" + reason +
                   ") and could not be moved aside (" + ec.message() +
                   "); starting with empty preferences");
    } else {
        Log::Error("preferences file " + file_.string() + " is damaged (" + reason + "); kept as " +
                   backup.string() + ", starting with empty preferences");
    }
}

// Inserts or replaces, and marks a change only if the stored value differs. The comparison
// includes the type: storing float 1.0 over int 1 counts as a change and replaces it.
void Preferences::Put(std::u16string_view key, PreferenceValue value) {
    // The value is passed as a copy, not moved, because it is still needed below when the key
    // already exists.
    auto [it, inserted] = entries_.try_emplace(std::u16string(key), value);
    if (!inserted) {
        if (it->second == value)
            return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

void Preferences::SetInt(std::u16string_view key, int32_t value) {
    Put(key, value);
}

int32_t Preferences::GetInt(std::u16string_view key, int32_t defaultValue) const {
    const int32_t* value = Find<int32_t>(entries_, key);
    return value ? *value : defaultValue;
}

void Preferences::SetFloat(std::u16string_view key, float value) {
    Put(key, value);
}

float Preferences::GetFloat(std::u16string_view key, float defaultValue) const {
    const float* value = Find<float>(entries_, key);
    return value ? *value : defaultValue;
}

void Preferences::SetString(std::u16string_view key, std::u16string_view value) {
    Put(key, std::u16string(value));
}

std::u16string Preferences::GetString(std::u16string_view key,
                                      std::u16string_view defaultValue) const {
    const std::u16string* value = Find<std::u16string>(entries_, key);
    return value ? *value : std::u16string(defaultValue);
}

bool Preferences::HasKey(std::u16string_view key) const {
    return entries_.contains(std::u16string(key));
}

void Preferences::DeleteKey(std::u16string_view key) {
    // Deleting a key that does not exist changes nothing and so causes no write.
    if (entries_.erase(std::u16string(key)) > 0)
        dirty_ = true;
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    SetInt(ToUtf16(key), value);
}
int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    return GetInt(ToUtf16(key), defaultValue);
}
void Preferences::SetFloat(std::string_view key, float value) {
    SetFloat(ToUtf16(key), value);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return GetFloat(ToUtf16(key), defaultValue);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    SetString(ToUtf16(key), ToUtf16(value));
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    // Looks the entry up directly and does not call the UTF-16 getter, so the default comes back
    // byte for byte without a conversion there and back.
    const std::u16string* value = Find<std::u16string>(entries_, ToUtf16(key));
    return value ? ToUtf8(*value) : std::string(defaultValue);
}
bool Preferences::HasKey(std::string_view key) const {
    return HasKey(ToUtf16(key));
}
void Preferences::DeleteKey(std::string_view key) {
    DeleteKey(ToUtf16(key));
}

// Steps through the cases that need no write, then makes one attempt. A failure keeps the dirty
// flag set, so the next call tries again with the entries as they are then.
bool Preferences::Save() {
    if (!dirty_)
        return true;
    if (file_.empty()) {
        // In memory there is nothing to write, so the changes count as saved; the save count does
        // not move.
        dirty_ = false;
        return true;
    }
    if (crashed_)
        return false;

    std::string error;
    const std::vector<uint8_t> bytes = EncodePreferences(entries_);
    // Takes the injected fault out, so it affects this one attempt only, even if a check below
    // refuses the save before any write is made.
    const std::optional<AtomicWriteFault> fault = std::exchange(fault_, std::nullopt);
    bool written = false;
    if (unreadableFile_) {
        error = "the file there could not be read at start, so it is not saved over";
    } else if (bytes.size() > kMaxFileBytes) {
        // A start would reject a file this large as damaged; the previous save is worth more.
        error = std::to_string(bytes.size()) + " bytes, more than the " +
                std::to_string(kMaxFileBytes) + " a start reads back";
    } else {
        written = WriteFileAtomically(file_, bytes, error, fault);
    }
    if (!written) {
        // A simulated crash leaves no trace a dead process could not leave: no failure is counted
        // or logged, and later calls with unsaved changes return false early.
        if (fault && fault->asCrash) {
            crashed_ = true;
            return false;
        }
        ++failedSaves_;
        // Each failure is counted, but only the first of a row is logged, so that repeated
        // autosaves do not flood the log. The flag is reset by the next successful write, which
        // also logs the recovery.
        if (!reportingSaveFailure_) {
            Log::Error("cannot save preferences to " + file_.string() + " (" + error +
                       "); the previous save is kept");
            reportingSaveFailure_ = true;
        }
        return false;
    }
    failedSaves_ = 0;
    if (reportingSaveFailure_) {
        Log::Info("preferences saved again to " + file_.string());
        reportingSaveFailure_ = false;
    }
    // Cleared only here, after the file has been replaced; clearing it earlier would lose the
    // changes of a failed write.
    dirty_ = false;
    ++saveCount_;
    return true;
}

}  // namespace engine
