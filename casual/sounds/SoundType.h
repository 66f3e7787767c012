#pragma once
// Every sound the game can ask for, by identifier. The values are fixed: authored sound tables
// name them.

#include <cstdint>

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
