/*
 * Ties each sound type to its authored name and volume through one table. Looking up a type uses
 * its value as the index, and parsing a name turns the index back into a type, so the table and
 * the enum must keep the same order and grow together. Authored fields are read on top of the
 * parser, with a fallback for input that fits neither form.
 */
#include "casual/sounds/SoundType.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"

namespace {

struct SoundTypeInfo {
    std::string_view name;
    float volumeFactor;
};

// In value order: the entry of a type is at its value.
constexpr std::array<SoundTypeInfo, 34> kSoundTypes{{
    {"ButtonClick", 0.05f},
    {"PropSelect", 0.05f},
    {"PropsMerge", 0.05f},
    {"Star", 0.2f},
    {"PropSpawn", 0.07f},
    {"PropSpawnBG", 0.05f},
    {"LevelComplete", 0.04f},
    {"Confetti", 0.25f},
    {"OrbHide", 0.015f},
    {"PackUnlockProgress", 0.08f},
    {"LevelCompleteStarAppear", 0.02f},
    {"StarIncrementer", 0.02f},
    {"PropSpawnTut", 0.07f},
    {"MenuOpen", 0.02f},
    {"PiggyBankFilling", 0.05f},
    {"ChestOpen", 0.3f},
    {"ChestReward", 0.1f},
    {"Swipe", 0.05f},
    {"LevelFail", 0.03f},
    {"StarsCollection", 0.03f},
    {"StarBurst", 0.04f},
    {"RocketLaunch", 1.0f},
    {"RocketExplosion", 1.0f},
    {"BackgroundMusic", 0.08f},
    {"ButterflyEffect", 0.05f},
    {"StreakRewardEffect", 1.0f},
    {"RotationSnap", 1.0f},
    {"PropsPop", 1.0f},
    {"CrateSmash", 0.07f},
    {"CrateSmashSmall", 0.07f},
    {"PinSelect", 0.25f},
    {"PinDeselect", 0.25f},
    {"RopeClear", 1.0f},
    {"CoinCollect", 0.05f},
}};

const SoundTypeInfo* Info(SoundType sound) {
    // Going through uint32_t turns a negative value into a very large index, so -1 becomes
    // 4294967295 and the single size check below rejects both ends.
    const auto index = static_cast<size_t>(static_cast<uint32_t>(sound));
    return index < kSoundTypes.size() ? &kSoundTypes[index] : nullptr;
}

}  // namespace

float VolumeFactor(SoundType sound) {
    const SoundTypeInfo* info = Info(sound);
    return info ? info->volumeFactor : 1.0f;
}

std::string_view SoundTypeName(SoundType sound) {
    const SoundTypeInfo* info = Info(sound);
    return info ? info->name : std::string_view{};
}

std::optional<SoundType> ParseSoundType(std::string_view text) {
    for (size_t i = 0; i < kSoundTypes.size(); ++i) {
        // Names are compared exactly, case included, before the text is tried as a number.
        if (kSoundTypes[i].name == text)
            return static_cast<SoundType>(i);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "30" gives PinSelect, while "30x", an empty text or a
    // number too big for int32_t gives nothing. The value is not checked against the table.
    if (error == std::errc() && end == text.data() + text.size())
        return static_cast<SoundType>(value);
    return std::nullopt;
}

SoundType ReadSoundType(const engine::FieldReader& fields, std::string_view key,
                        SoundType fallback) {
    // An absent field is normal and takes the fallback without an error; only a field that is
    // present but unreadable is reported.
    if (!fields.Has(key))
        return fallback;
    const nlohmann::json& value = fields.Json().at(std::string(key));
    if (value.is_number_integer())
        return static_cast<SoundType>(value.get<int32_t>());
    if (value.is_string()) {
        if (const auto sound = ParseSoundType(value.get<std::string>()))
            return *sound;
    }
    fields.Error(key, "a sound type by name (ButtonClick, PinSelect, ...) or value");
    return fallback;
}
