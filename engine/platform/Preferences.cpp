#include "engine/platform/Preferences.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/TextEncoding.h"

namespace engine {
namespace {

Preferences* installed = nullptr;

Preferences& InMemory() {
    static Preferences instance;
    return instance;
}

template <class T>
const T* Find(const PreferenceMap& entries, std::u16string_view key) {
    auto it = entries.find(std::u16string(key));
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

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
    if (installed == this)
        installed = nullptr;
    Save();
}

void Preferences::Load() {
    std::error_code ec;
    const std::filesystem::path temporary = TemporaryPathFor(file_);
    if (std::filesystem::exists(temporary, ec)) {
        // Only a save that died before its rename leaves this; the file itself is still the
        // last complete save.
        std::filesystem::remove(temporary, ec);
        Log::Info("removed an unfinished save " + temporary.string());
    }
    if (!std::filesystem::exists(file_, ec))
        return;

    std::ifstream in(file_, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        KeepDamagedFileAside("cannot be read");
        return;
    }
    DecodedPreferences decoded = DecodePreferences(bytes);
    if (!decoded.ok) {
        KeepDamagedFileAside(decoded.error);
        return;
    }
    entries_ = std::move(decoded.entries);
}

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

void Preferences::Put(std::u16string_view key, PreferenceValue value) {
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
    const std::u16string* value = Find<std::u16string>(entries_, ToUtf16(key));
    return value ? ToUtf8(*value) : std::string(defaultValue);
}
bool Preferences::HasKey(std::string_view key) const {
    return HasKey(ToUtf16(key));
}
void Preferences::DeleteKey(std::string_view key) {
    DeleteKey(ToUtf16(key));
}

bool Preferences::Save() {
    if (!dirty_)
        return true;
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    if (crashed_)
        return false;

    const std::vector<uint8_t> bytes = EncodePreferences(entries_);
    std::string error;
    const std::optional<AtomicWriteFault> fault = std::exchange(fault_, std::nullopt);
    if (!WriteFileAtomically(file_, bytes, error, fault)) {
        if (fault && fault->asCrash) {
            crashed_ = true;
            return false;
        }
        if (!reportingSaveFailure_) {
            Log::Error("cannot save preferences (" + error + "); the previous save is kept");
            reportingSaveFailure_ = true;
        }
        return false;
    }
    if (reportingSaveFailure_) {
        Log::Info("preferences saved again to " + file_.string());
        reportingSaveFailure_ = false;
    }
    dirty_ = false;
    ++saveCount_;
    return true;
}

}  // namespace engine
