#pragma once
// Every sound the game can ask for, by identifier, with its name (as authored tables and the
// buttons' fields write it) and its volume factor. The values are fixed: authored sound tables
// name them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class FieldReader;
}

enum class SoundType : int32_t {
    ButtonClick = 0,
    PropSelect = 1,
    PropsMerge = 2,
    Star = 3,
    PropSpawn = 4,
    PropSpawnBG = 5,
    LevelComplete = 6,
    Confetti = 7,
    OrbHide = 8,
    PackUnlockProgress = 9,
    LevelCompleteStarAppear = 10,
    StarIncrementer = 11,
    PropSpawnTut = 12,
    MenuOpen = 13,
    PiggyBankFilling = 14,
    ChestOpen = 15,
    ChestReward = 16,
    Swipe = 17,
    LevelFail = 18,
    StarsCollection = 19,
    StarBurst = 20,
    RocketLaunch = 21,
    RocketExplosion = 22,
    BackgroundMusic = 23,
    ButterflyEffect = 24,
    StreakRewardEffect = 25,
    RotationSnap = 26,
    PropsPop = 27,
    CrateSmash = 28,
    CrateSmashSmall = 29,
    PinSelect = 30,
    PinDeselect = 31,
    RopeClear = 32,
    CoinCollect = 33,
};

// The share of full volume a sound of this type plays at, before the process-wide multiplier;
// 1 for a value outside the table.
float VolumeFactor(SoundType sound);
// "ButtonClick" for ButtonClick; empty for a value outside the table.
std::string_view SoundTypeName(SoundType sound);
// The type of a name ("PinSelect") or of its value written as a number ("30").
std::optional<SoundType> ParseSoundType(std::string_view text);
// An authored sound field: a name or a value; anything else is reported (file and path) and
// `fallback` read instead.
SoundType ReadSoundType(const engine::FieldReader& fields, std::string_view key,
                        SoundType fallback);
