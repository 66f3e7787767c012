/*
 * Turns the JSON sound table into two arrays and answers lookups by sound type. Load gives the
 * resource system a maker that fetches the JSON, checks that its root is an object and passes it
 * to Read through a FieldReader. Read takes each record through RecordType and RecordClip, which
 * report what is wrong and return nothing, so one bad record costs only itself. Clip and Multi
 * then scan the arrays in file order.
 */
#include "casual/sounds/SoundsData.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

constexpr const char* kResource = "Sounds";

// The record's type, or nothing (reported) when it is missing or unknown.
std::optional<SoundType> RecordType(const engine::FieldReader& record) {
    if (!record.Has("type")) {
        record.Error("type", "the record's sound type");
        return std::nullopt;
    }
    // at() throws on a missing key, so the Has check has to come first.
    const nlohmann::json& value = record.Json().at("type");
    std::optional<SoundType> type;
    if (value.is_number_integer())
        type = static_cast<SoundType>(value.get<int32_t>());
    else if (value.is_string())
        type = ParseSoundType(value.get<std::string>());
    // Still empty for a value that is neither an integer nor a string, such as 1.5 or true, and
    // for a name that ParseSoundType does not know.
    if (!type)
        record.Error("type", "a sound type by name (ButtonClick, PinSelect, ...) or value");
    return type;
}

// The caller passes the key to report under, so a bad entry of a list is named by its own index
// and not just by the list.
const engine::AudioClip* RecordClip(const engine::FieldReader& record, const std::string& name,
                                    std::string_view key) {
    // An empty name never reaches AudioClip::Load, so it is reported once, against the record.
    const engine::AudioClip* clip = name.empty() ? nullptr : engine::AudioClip::Load(name);
    if (!clip)
        record.Error(key, "the name of a sound under the assets folder (\"Sounds/PinSelect\")");
    return clip;
}

}  // namespace

const engine::AudioClip* SoundsData::Clip(SoundType type) const {
    for (const SoundEffect& effect : m_SoundEffectArray) {
        if (effect.type == type)
            return effect.clip;
    }
    return nullptr;
}

// The result points into m_MultiSoundEffectArray, so it holds only while that vector is neither
// changed nor destroyed.
const MultiSoundEffect* SoundsData::Multi(SoundType type) const {
    for (const MultiSoundEffect& effect : m_MultiSoundEffectArray) {
        if (effect.type == type)
            return &effect;
    }
    return nullptr;
}

SoundsData SoundsData::Read(const engine::FieldReader& fields) {
    SoundsData data;
    for (size_t i = 0; i < fields.Count("m_SoundEffectArray"); ++i) {
        const engine::FieldReader record = fields.At("m_SoundEffectArray", i);
        // Type and clip are both read before either is tested, so a record with two mistakes
        // reports both in one run.
        const std::optional<SoundType> type = RecordType(record);
        const engine::AudioClip* clip = RecordClip(record, record.String("clip"), "clip");
        if (type && clip)
            data.m_SoundEffectArray.push_back({*type, clip});
    }
    for (size_t i = 0; i < fields.Count("m_MultiSoundEffectArray"); ++i) {
        const engine::FieldReader record = fields.At("m_MultiSoundEffectArray", i);
        const std::optional<SoundType> type = RecordType(record);
        MultiSoundEffect effect;
        const std::vector<std::string> names = record.Strings("clip");
        // Clips that fail are skipped one by one: of three names with the second unloadable,
        // "clip/1" is reported and the other two are kept.
        for (size_t c = 0; c < names.size(); ++c) {
            if (const engine::AudioClip* clip =
                    RecordClip(record, names[c], "clip/" + std::to_string(c)))
                effect.clip.push_back(clip);
        }
        // With no names the loop above reports nothing, so the error is raised here; names that
        // failed to load have already had their own.
        if (names.empty())
            record.Error("clip", "a list of sound names");
        // One loaded clip is enough to keep the record.
        if (type && !effect.clip.empty()) {
            effect.type = *type;
            data.m_MultiSoundEffectArray.push_back(std::move(effect));
        }
    }
    return data;
}

const SoundsData* SoundsData::Load() {
    return engine::Resources::Load<SoundsData>(
        kResource, [](std::string_view name) -> std::unique_ptr<SoundsData> {
            const nlohmann::json* json = engine::Resources::LoadJson(name);
            if (!json)
                return nullptr;
            const std::string file = std::string(name) + ".json";
            if (!json->is_object()) {
                engine::Log::Error(file + ": expected a JSON object");
                return nullptr;
            }
            return std::make_unique<SoundsData>(
                Read(engine::FieldReader(*json, file, "", nullptr)));
        });
}
